/*
 * Holds the rows of one table in memory and lets a caller walk, read and change them, writing each
 * change back through SQL. Open and Requery both go through load, which reads the columns and
 * every matching row at once; moves and reads then work on that copy alone. Field changes gather
 * in pending_ until Update turns them into one INSERT or UPDATE and brings the copy into line. A
 * move, AddNew or Requery saves a pending edit first, whereas Close refuses while one is pending.
 * Deleted rows stay in the copy as marked entries that moves and counts pass over.
 */
#include "platform/database.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "platform/database_internal.h"
#include "platform/encoding.h"

namespace vovevez::platform {

using namespace detail;

// An edit still pending here is dropped, not written; only Update writes.
Recordset::~Recordset() = default;

void Recordset::Open(std::shared_ptr<Connection> connection, const std::string& table, const Where& where, LockType lock)
{
    if (open_) raiseError(errObjectOpen, "Operation is not allowed when the object is open.");
    if (!connection) raiseError(91);
    // The name is checked before the connection is moved away and before any member changes, so a
    // refused name leaves the object as it was.
    const QString stored = checkedTableName(*connection, table, TableNameUse::Existing, 64);
    connection_ = std::move(connection);
    table_ = stored.toStdString();  // UTF-8, as the file stores it
    where_ = where;
    lock_ = lock;
    load();
    // Set last, so that a load that raises leaves the recordset closed and Open can be tried
    // again.
    open_ = true;
}

// Rebuilds columns_ and rows_ from the file and puts the position on the first row. It needs
// connection_, table_ and where_ already set.
void Recordset::load()
{
    const QString table = QString::fromStdString(table_);

    columns_.clear();
    const std::vector<TableColumn>& stored = tableColumns(*connection_, table);
    columns_.reserve(stored.size());
    for (const TableColumn& column : stored) {
        ColumnInfo info;
        info.name = column.nameCp1252;
        info.storedName = column.name;
        switch (column.kind) {
        case TableColumn::Kind::Text: info.kind = ColumnKind::Text; break;
        case TableColumn::Kind::Integer: info.kind = ColumnKind::Integer; break;
        case TableColumn::Kind::YesNo: info.kind = ColumnKind::YesNo; break;
        case TableColumn::Kind::Other: info.kind = ColumnKind::Other; break;
        }
        info.asciiName = column.asciiName;
        // A number stored in a text column would read back as text.
        const bool numeric = info.kind == ColumnKind::Integer || info.kind == ColumnKind::YesNo;
        switch (column.fill) {
        // An empty Variant says the column is known to be filled with NULL. Leaving fill unset
        // says the value is not known, which makes Update read a new row back from the file.
        case TableColumn::Fill::Null: info.fill = Variant(); break;
        case TableColumn::Fill::RowNumber: info.rowNumber = numeric; break;
        case TableColumn::Fill::Number:
            if (numeric) info.fill = Variant(static_cast<double>(column.fillNumber));
            break;
        case TableColumn::Fill::Unknown: break;
        }
        columns_.push_back(std::move(info));
    }

    // The rowid comes first, so column c of columns_ is value c + 1 of the result. This holds only
    // while columns_ keeps the table's own column order.
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + quoteIdentifier(table);
    QStringList tests;
    QVariantList params;
    // Each condition adds exactly one test and one parameter, which keeps the question marks and
    // params in step. The column name goes into the text quoted; the value is always bound.
    for (const Where::Condition& condition : where_.conditions()) {
        const QString column = quoteIdentifier(fromCp1252(condition.column));
        switch (condition.kind) {
        case Where::Kind::NumberEquals:
            tests << column + QStringLiteral(" = ?");
            params << numberParameter(condition.value);
            break;
        case Where::Kind::TextEquals:
            tests << u'(' + column + QStringLiteral(" IS NOT NULL AND ") + column + QStringLiteral(" REGEXP ?)");
            params << textEqualsRegex(condition.value.str());
            break;
        case Where::Kind::Like:
            tests << u'(' + column + QStringLiteral(" IS NOT NULL AND ") + column + QStringLiteral(" REGEXP ?)");
            params << likeRegex(fromCp1252(condition.value.str()));
            break;
        }
    }
    if (!tests.isEmpty()) sql += QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
    // A fixed order makes positions repeatable: the same rows come back in the same places after a
    // Requery.
    sql += QStringLiteral(" ORDER BY rowid");

    StatementRun query = execute(*connection_, sql, params, "reading rows", {table});
    rows_.clear();
    const int count = static_cast<int>(columns_.size());
    while (query.next()) {
        Row row;
        row.rowid = query.value(0).toLongLong();
        row.values.reserve(columns_.size());
        for (int c = 0; c < count; ++c) row.values.push_back(fromStored(query.value(c + 1)));
        rows_.push_back(std::move(row));
    }
    // With no rows this position is already past the end, and isBOF and isEOF are both true.
    position_ = 0;
    edit_ = EditMode::None;
    pending_.clear();
}

// Reads one row afresh by its rowid, with the same column layout as load, and leaves rows_
// untouched. Raises when the row has gone from the table.
Recordset::Row Recordset::readRow(long long rowid) const
{
    const QString table = QString::fromStdString(table_);
    StatementRun query = execute(*connection_, QStringLiteral("SELECT rowid, * FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE rowid = ?"),
                              {static_cast<qlonglong>(rowid)}, "reading a row", {table});
    if (!query.next()) raiseError(errNoCurrentRecord, "The row is no longer in its table.");
    Row row;
    row.rowid = rowid;
    for (std::size_t c = 0; c < columns_.size(); ++c) row.values.push_back(fromStored(query.value(static_cast<int>(c) + 1)));
    return row;
}

void Recordset::requireOpen() const
{
    if (!open_) raiseError(errObjectClosed, "Operation is not allowed when the object is closed.");
}

void Recordset::requireWritable() const
{
    requireOpen();
    if (lock_ == LockType::ReadOnly) raiseError(errReadOnlyRecordset, "Current Recordset does not support updating.");
}

// The gate for all work on an existing row: it raises before the first row, past the last one, and
// on a row that Delete has just marked. The reference holds only until rows_ changes.
const Recordset::Row& Recordset::currentRow() const
{
    requireOpen();
    if (position_ < 0 || position_ >= static_cast<long>(rows_.size()) || rows_[static_cast<std::size_t>(position_)].deleted)
        raiseError(errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    return rows_[static_cast<std::size_t>(position_)];
}

namespace {

// Folds only A to Z, whatever the locale, so "Name" matches "NAME". ordinalOf calls it only when
// both names are plain ASCII.
bool sameAsciiNameBlind(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

int Recordset::ordinalOf(const std::string& name) const
{
    requireOpen();
    // Plain ASCII names (every name the tutor asks for) compare without a conversion.
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Filled at the first column that needs the full comparison, then reused for the rest, so a
    // name is converted at most once per call.
    std::optional<QString> wanted;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (ascii && columns_[c].asciiName) {
            if (sameAsciiNameBlind(columns_[c].name, name)) return static_cast<int>(c);
            continue;
        }
        if (!wanted) wanted = fromCp1252(name);
        if (columns_[c].storedName.compare(*wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
    }
    raiseError(errItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
}

void Recordset::Close()
{
    requireOpen();
    if (edit_ != EditMode::None) raiseError(errNotAllowedNow, "Operation is not allowed in this context.");
    open_ = false;
    rows_.clear();
    columns_.clear();
    connection_.reset();
}

bool Recordset::isBOF() const
{
    requireOpen();
    return rows_.empty() || position_ < 0;
}

bool Recordset::isEOF() const
{
    requireOpen();
    return rows_.empty() || position_ >= static_cast<long>(rows_.size());
}

// May append a row and move the position to it. Callers must therefore read the position or the
// number of rows after this call, not before.
void Recordset::saveBeforeMove()
{
    if (edit_ != EditMode::None) Update();
}

void Recordset::skipDeletedForward()
{
    while (position_ < static_cast<long>(rows_.size()) && rows_[static_cast<std::size_t>(position_)].deleted) ++position_;
}

void Recordset::skipDeletedBackward()
{
    while (position_ >= 0 && rows_[static_cast<std::size_t>(position_)].deleted) --position_;
}

void Recordset::MoveFirst()
{
    requireOpen();
    saveBeforeMove();
    position_ = 0;
    skipDeletedForward();
}

void Recordset::MoveLast()
{
    requireOpen();
    saveBeforeMove();
    // The size is taken after the save, which may have added a row. With no rows this gives -1,
    // which skipDeletedBackward leaves alone.
    position_ = static_cast<long>(rows_.size()) - 1;
    skipDeletedBackward();
}

void Recordset::MoveNext()
{
    if (isEOF()) raiseError(errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    saveBeforeMove();
    // After a saved AddNew the step starts from the new row. With 3 rows, the new one lands at
    // index 3 and the step leads to 4, the end.
    ++position_;
    skipDeletedForward();
}

void Recordset::MovePrevious()
{
    if (isBOF()) raiseError(errNoCurrentRecord, "Either BOF or EOF is True, or the current record has been deleted.");
    saveBeforeMove();
    --position_;
    skipDeletedBackward();
}

std::int32_t Recordset::RecordCount() const
{
    requireOpen();
    return static_cast<std::int32_t>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.deleted; }));
}

// Counts from 1 and leaves deleted rows out; 0 means no current row. With the second of 5 rows
// deleted, index 3 gives 3, since only indexes 0, 2 and 3 count.
std::int32_t Recordset::AbsolutePosition() const
{
    if (isBOF() || isEOF() || rows_[static_cast<std::size_t>(position_)].deleted) return 0;
    std::int32_t n = 0;
    for (long i = 0; i <= position_; ++i)
        if (!rows_[static_cast<std::size_t>(i)].deleted) ++n;
    return n;
}

// The reverse of AbsolutePosition: with the second of 5 rows deleted, 3 leads to index 3. A number
// below 1 or above RecordCount raises, but a pending edit has been written by then.
void Recordset::setAbsolutePosition(std::int32_t position)
{
    requireOpen();
    saveBeforeMove();
    std::int32_t n = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].deleted) continue;
        if (++n == position) {
            position_ = static_cast<long>(i);
            return;
        }
    }
    raiseError(errInvalidCall);
}

std::int32_t Recordset::fieldCount() const
{
    requireOpen();
    return static_cast<std::int32_t>(columns_.size());
}

std::string Recordset::fieldName(int ordinal) const
{
    requireOpen();
    if (ordinal < 0 || ordinal >= static_cast<int>(columns_.size()))
        raiseError(errItemNotFound, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return columns_[static_cast<std::size_t>(ordinal)].name;
}

Variant Recordset::Fields(int ordinal) const
{
    fieldName(ordinal);  // checks the ordinal
    const auto index = static_cast<std::size_t>(ordinal);
    // A pending value reads back as it was given, before storedValue shapes it: a yes/no field set
    // to 1 reads 1 until Update writes it as -1.
    if (edit_ != EditMode::None && pending_[index]) return *pending_[index];
    // A field not yet set in a new row reads as empty; the column's own fill appears only after
    // Update.
    if (edit_ == EditMode::Adding) return {};
    return currentRow().values[index];
}

Variant Recordset::Fields(const std::string& name) const { return Fields(ordinalOf(name)); }

void Recordset::setField(int ordinal, const Variant& value)
{
    requireWritable();
    fieldName(ordinal);
    if (edit_ == EditMode::None) {
        // Called only for its check: without a current row it raises here, before an edit is
        // begun.
        currentRow();
        edit_ = EditMode::Editing;
        // An entry without a value means the field was not touched and stays out of the SQL. A
        // field set to an empty Variant is different: it is written as NULL.
        pending_.assign(columns_.size(), std::nullopt);
    }
    pending_[static_cast<std::size_t>(ordinal)] = value;
}

void Recordset::setField(const std::string& name, const Variant& value) { setField(ordinalOf(name), value); }

// The position stays where it was until Update, so CancelUpdate returns to the row that was
// current before.
void Recordset::AddNew()
{
    requireWritable();
    saveBeforeMove();
    edit_ = EditMode::Adding;
    pending_.assign(columns_.size(), std::nullopt);
}

void Recordset::CancelUpdate()
{
    requireOpen();
    edit_ = EditMode::None;
    pending_.clear();
}

namespace {

// Gives the value the form its column kind stores. The order matters: an empty value becomes NULL
// for every kind, and only a column of no declared kind lets the value itself choose between text
// and number.
QVariant storedValue(const Variant& value, bool text, bool integer, bool yesNo)
{
    if (value.isEmpty()) return {};
    if (text) return fromCp1252(value.str());
    // Any number but 0 is stored as -1, so 7 and 1 both become -1.
    if (yesNo) return QVariant(static_cast<qlonglong>(value.num() != 0 ? -1 : 0));
    if (integer) {
        const double whole = roundHalfEven(value.num());
        // The limit lies just under 2 to the power 53, up to which a double holds each whole
        // number exactly. The finite test is needed for NaN, which passes the size comparison, and
        // both must come before the cast.
        if (!std::isfinite(whole) || std::fabs(whole) > 9e15) raiseError(errOverflow);
        return QVariant(static_cast<qlonglong>(whole));
    }
    if (value.isText()) return fromCp1252(value.str());
    return numberParameter(value);
}

}  // namespace

// Writes the pending fields and ends the edit; without an edit it does nothing. If a value or the
// statement is refused, the edit stays pending, so the caller can correct it or call CancelUpdate.
void Recordset::Update()
{
    requireWritable();
    if (edit_ == EditMode::None) return;

    const QString table = QString::fromStdString(table_);
    QStringList names;
    QVariantList values;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // names and values grow together, in column order and for touched fields only. The code
        // below relies on this when it walks values with a counter of its own.
        if (!pending_[c]) continue;
        const ColumnKind kind = columns_[c].kind;
        names << quoteIdentifier(fromCp1252(columns_[c].name));
        values << storedValue(*pending_[c], kind == ColumnKind::Text, kind == ColumnKind::Integer, kind == ColumnKind::YesNo);
    }

    if (edit_ == EditMode::Adding) {
        QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(table);
        if (names.isEmpty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
            sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   marks.join(QStringLiteral(", ")) + u')';
        }
        StatementRun query = execute(*connection_, sql, values, "adding a row", {table});
        const long long rowid = query.lastInsertId();
        // The new row is what was written, the row's own number and the columns' fills, unless
        // a column keeps what only the file can tell.
        Row row;
        row.rowid = rowid;
        bool known = true;
        qsizetype bound = 0;
        for (std::size_t c = 0; c < columns_.size() && known; ++c) {
            const ColumnInfo& column = columns_[c];
            // The counter must move on for every touched column, even one whose written value is
            // then not used, or later columns would take their neighbour's value.
            const QVariant* written = pending_[c] ? &values[bound++] : nullptr;
            if (column.rowNumber && (!written || written->isNull()))
                row.values.push_back(Variant(static_cast<double>(rowid)));
            else if (written && column.kind != ColumnKind::Other)
                row.values.push_back(fromStored(*written));
            else if (!written && column.fill)
                row.values.push_back(*column.fill);
            else
                known = false;
        }
        // The row is in the file by now, so the edit ends before readRow, which may raise; a
        // second Update then cannot insert the row twice.
        edit_ = EditMode::None;
        pending_.clear();
        rows_.push_back(known ? std::move(row) : readRow(rowid));
        position_ = static_cast<long>(rows_.size()) - 1;
        return;
    }

    const long long rowid = currentRow().rowid;
    // A column of a declared kind stores the bound value as it is, so the row reads back as
    // what was written and needs no second look; a column of another kind may store it
    // otherwise (a text of digits as a number), and the row is read again.
    bool readBack = false;
    if (!names.isEmpty()) {
        QStringList assignments;
        for (const QString& name : names) assignments << name + QStringLiteral(" = ?");
        // The rowid is bound last because its question mark stands last. The loop that copies
        // values back stops before this extra entry.
        values << static_cast<qlonglong>(rowid);
        StatementRun query = execute(*connection_,
                                     QStringLiteral("UPDATE ") + quoteIdentifier(table) + QStringLiteral(" SET ") +
                                         assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                                     values, "updating a row", {table});
        // A row that another connection deleted meanwhile takes no change.
        if (query.rowsChanged() == 0) {
            edit_ = EditMode::None;
            pending_.clear();
            raiseError(errNoCurrentRecord, "The row is no longer in its table.");
        }
        for (std::size_t c = 0; c < columns_.size(); ++c)
            if (pending_[c] && columns_[c].kind == ColumnKind::Other) readBack = true;
    }
    // The row is changed in place and keeps its position even if it no longer meets where_; the
    // conditions are applied again only by load.
    Row& row = rows_[static_cast<std::size_t>(position_)];
    if (readBack || names.isEmpty()) {
        row = readRow(rowid);
    } else {
        qsizetype bound = 0;
        for (std::size_t c = 0; c < columns_.size(); ++c)
            if (pending_[c]) row.values[c] = fromStored(values[bound++]);
    }
    edit_ = EditMode::None;
    pending_.clear();
}

// While a row is being added, this only drops it. Otherwise the current row goes from the table,
// and any pending changes to it go too.
void Recordset::Delete()
{
    requireWritable();
    if (edit_ == EditMode::Adding) {
        CancelUpdate();
        return;
    }
    const long long rowid = currentRow().rowid;
    const QString table = QString::fromStdString(table_);
    execute(*connection_,
            QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE rowid = ?"),
            {static_cast<qlonglong>(rowid)}, "deleting a row", {table});
    edit_ = EditMode::None;
    pending_.clear();
    // Marked, not erased, so the indexes of the other rows hold. The position stays on the marked
    // row, where reading raises until a move leaves it.
    rows_[static_cast<std::size_t>(position_)].deleted = true;
}

// The marked rows vanish here, changes made through other connections appear, and the position
// returns to the first row.
void Recordset::Requery()
{
    requireOpen();
    saveBeforeMove();
    load();
}

}  // namespace vovevez::platform
