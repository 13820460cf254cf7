#include "AppContext.h"

namespace {

AppContext*& current()
{
    static AppContext empty;
    static AppContext* context = &empty;
    return context;
}

} // namespace

AppContext& appContext()
{
    return *current();
}

CurrentAppContext::CurrentAppContext(AppContext& context)
    : previous_(current())
{
    current() = &context;
}

CurrentAppContext::~CurrentAppContext()
{
    current() = previous_;
}
