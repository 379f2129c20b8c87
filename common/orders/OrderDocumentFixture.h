#pragma once
// For tests: a path judged by the order's one check as a document of an order that this
// test's own account wrote (the owner of its order file).

#include "common/orders/OrderDocument.h"

#include <unistd.h>

namespace orders_test {

// path judged under rule for an order file of the running account.
inline orders::OrderDocument judgedForThisAccount(const db::Connection& connection, const QString& path,
                                                  orders::Registration rule = orders::Registration::DocumentRow)
{
    os::AccountWalk author = orders::authorWalk(quint32(::geteuid()));
    return orders::OrderDocument::judge(orders::RegisteredFiles(connection, rule), path, author);
}

}  // namespace orders_test
