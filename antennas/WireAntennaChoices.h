#pragma once
// The choices of the wire-antenna panels as their radio groups list them.
#include "WireAntennaMath.h"

#include <QStringList>

namespace wireantenna {

template <class T, std::size_t N>
QStringList itemsOf(const std::array<T, N>& choices)
{
    QStringList items;
    for (const T& c : choices)
        items << QString::fromLatin1(c.item);
    return items;
}

} // namespace wireantenna
