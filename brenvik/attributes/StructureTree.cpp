// The structure tree C to G of register "Hauptmerkmale": one level per click, read from
// the structure table under the path walked so far, and the rule that the accepted path
// is only ever extended by one of its own children.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/attributes/RegisterTypes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStringList>
#include <QTreeView>

#include <exception>

namespace attributes {

namespace {

const QString kRootText = QStringLiteral("Root");

QString levelColumn(int level)
{
    // Level 0 gives Hauptmerkmal_C and level 4 gives Hauptmerkmal_G; a level is one less than the
    // depth of the nodes filled from its column.
    return QStringLiteral("Hauptmerkmal_") + QChar(char16_t(u'C' + level));
}

QStandardItem* newNode(const QString& text)
{
    auto* node = new QStandardItem(text);
    // The text of a node doubles as the column value when the path becomes a query, so it must
    // stay as read from the table.
    node->setEditable(false);
    return node;
}

// The depth below the root: 1 for C up to 5 for G.
int depthOf(const QStandardItem* node)
{
    int depth = 0;
    // The loop ends at the item without a parent, which is the root, so the root itself gets 0.
    // The node must not be null.
    for (const QStandardItem* up = node; up->parent(); up = up->parent())
        ++depth;
    return depth;
}

// "Root" and the texts from the top down to node, joined by "\".
QString fullPathOf(const QStandardItem* node)
{
    QStringList texts;
    for (const QStandardItem* up = node; up->parent(); up = up->parent())
        texts.prepend(up->text());
    // The loop stops before the root, so its text is added here: node B below A gives Root\A\B.
    texts.prepend(kRootText);
    return texts.join(u'\\');
}

}  // namespace

// Fills parent with the distinct values of one level that occur under the given pairs. An error is
// reported here and not passed on; parent then simply gets no children from this call.
void AttributeRegisters::buildLevel(QStandardItem* parent, const QList<std::pair<QString, QString>>& pairs, int level)
{
    try {
        QStringList terms;
        QVariantList values;
        for (const auto& [column, value] : pairs) {
            // Terms and values grow in step, because the question marks are bound by position.
            terms << column + QStringLiteral(" = ?");
            values << value;
        }
        QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2")
                          .arg(levelColumn(level), db::Connection::quoteIdentifier(state_.StructureTableName));
        if (!terms.isEmpty())
            sql += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
        db::Recordset rows(state_.DbConnection, sql, values, db::LockType::ReadOnly);
        QList<QStandardItem*> nodes;
        for (int row = 0; row < rows.recordCount(); ++row) {
            const QVariant value = rows.valueAt(row, 0);
            // A null means the structure ends above this level for that row, so it gives no node.
            if (!value.isNull())
                nodes << newNode(value.toString());
        }
        parent->appendRows(nodes);  // one insertion for the whole level
        TreeViewStrukMerk->expand(parent->index());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Aufbau der Strukturmerkmale '%1'!")
                                   .arg(QChar(char16_t(u'C' + level))),
                               caught);
    }
}

void AttributeRegisters::TreeViewStrukturMerkC()
{
    // Clearing deletes all items, so node pointers taken before this call must not be used
    // afterwards.
    treeModel->clear();
    QStandardItem* root = newNode(kRootText);
    treeModel->appendRow(root);
    buildLevel(root, {}, 0);
}

void AttributeRegisters::TreeViewStrukMerk_NodeClick(QStandardItem* node)
{
    if (!node)
        return;
    const int depth = depthOf(node);
    if (depth == 0) {
        TreeViewStrukMerk->expand(node->index());
        return;
    }
    state_.EntriesChanged = true;
    state_.MainValueNameListsLoaded = {};
    if (depth < 5) {
        // Children loaded by an earlier click are kept, and the level is not queried again.
        if (node->hasChildren()) {
            TreeViewStrukMerk->expand(node->index());
        } else {
            QList<std::pair<QString, QString>> pairs;
            int level = depth - 1;
            // A node at depth 3 starts at level 2 and meets its values in the order E, D, C;
            // prepending turns them into C, D, E.
            for (const QStandardItem* up = node; up->parent(); up = up->parent(), --level)
                pairs.prepend({levelColumn(level), up->text()});
            state_.StructurePathPairs = pairs;
            QStringList terms;
            // This clause carries the values as literals, unlike the bound query in buildLevel, so
            // single quotes inside a value are doubled.
            for (const auto& [column, value] : pairs)
                terms << column + QStringLiteral(" = '") + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
            state_.StructurePathClause = terms.join(QStringLiteral(" AND "));
            // The depth of the node is also the level of its children: a C node has depth 1 and
            // loads level 1, column D.
            buildLevel(node, pairs, depth);
        }
    }
    const QString path = fullPathOf(node);
    // With Root\A accepted, B below A passes, while B below X has the path Root\X\B and is
    // refused. A node at depth 1 is not tested, so any C value can start a new path.
    if (depth > 1 && state_.StructureTreePath + u'\\' + node->text() != path) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("DA-Zada: Pfad"),
                          QStringLiteral("Pfad wurde nicht eingehalten!\r\n\r\nGehen Sie über <Löschen> zum Anfang des "
                                         "Strukturbaumes."),
                          ui::Icon::Warning);
        return;
    }
    state_.StructureTreePath = path;
    // Depth 1 (C) goes to field 2 and depth 5 (G) to field 6. The fields after it are emptied,
    // since they would still show the values of a longer path.
    form_.TxtMerkA_G5[size_t(depth + 1)]->setText(node->text());
    for (int deeper = depth + 2; deeper < 7; ++deeper)
        form_.TxtMerkA_G5[size_t(deeper)]->clear();
}

void AttributeRegisters::CmDeleteMerkCG_Click()
{
    TreeViewStrukturMerkC();
    for (size_t i = 2; i < 7; ++i)
        form_.TxtMerkA_G5[i]->clear();
    state_.MainValueNameListsLoaded = {};
    state_.EntriesChanged = true;
    // The names are left as they are; the first one found is enough for the message, which
    // therefore appears once.
    for (QLineEdit* name : form_.TxtDimName) {
        if (!name->text().isEmpty()) {
            state_.ui->focus(state_.MainWindow);
            state_.ui->inform(QStringLiteral("Benennung der Hauptwerte"),
                              QStringLiteral("Achtung:\r\nEs gibt einen Eintrag bei 'Benennung der Hauptwerte'!"),
                              ui::Icon::Warning);
            break;
        }
    }
}

void AttributeRegisters::OpHauptMerkTabelle_Click(int i)
{
    // The table name has to be set before the tree is rebuilt, because buildLevel reads it from
    // the state.
    state_.StructureTableName = auxTable(state_, startup::StrukturMerkmale, i);
    TreeViewStrukturMerkC();
    ComboMerkmaleAB(auxTable(state_, startup::MerkmalA, i), auxTable(state_, startup::MerkmalB, i));
    OpHauptMerkTabelle[size_t(i)]->setChecked(true);
    for (int k = 0; k < kOptions; ++k)
        state_.CharacteristicListsLoaded[size_t(k)] = k == i;
}

}  // namespace attributes
