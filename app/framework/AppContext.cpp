#include "AppContext.h"

namespace {

AppContext& noWindow()
{
    static AppContext empty;
    return empty;
}

AppContext*& current()
{
    static AppContext* context = &noWindow();
    return context;
}

} // namespace

AppContext& appContext()
{
    return *current();
}

bool windowContextCurrent()
{
    return current() != &noWindow();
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
