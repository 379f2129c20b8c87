#pragma once
// The benchmarks' database: a Kelvana database in a temporary folder whose part table (or
// each document table named) holds rowCount documents with every column filled.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class DocumentDatabase {
public:
    // Creates the database and writes the rows of each table in one transaction.
    explicit DocumentDatabase(int rowCount, const QStringList& tables = {QStringLiteral("PartTabelle")});

    // The values of document i in the part table's column order: "DOC-000042", revision
    // "A", status i % 6, project "P<i % 100> Anlage", dates from 2015 on.
    static QVariantList row(int i);

    QTemporaryDir folder;
    QString path;
    db::Connection connection;
};
