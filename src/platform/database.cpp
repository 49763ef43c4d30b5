#include "platform/database.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cmath>

#include <unistd.h>

#include "platform/database_internal.h"
#include "platform/encoding.h"

namespace vovevez::platform {

namespace detail {

const QString kDescriptions = QString::fromLatin1(kDescriptionsTable);

// Physical files of databases being created (final path -> scratch path), and how many
// connections are open on each physical file.
QHash<QString, QString>& pendingCreations()
{
    static QHash<QString, QString> map;
    return map;
}

// Counts every change of pendingCreations, so that a path worked out from it can be kept.
long long& creationsChanged()
{
    static long long changes = 0;
    return changes;
}

QHash<QString, int>& openConnections()
{
    static QHash<QString, int> counts;
    return counts;
}

QString absolutePath(const std::string& fileName) { return QFileInfo(fromCp1252(fileName)).absoluteFilePath(); }

QString physicalPath(const QString& finalPath) { return pendingCreations().value(finalPath, finalPath); }


struct ConnectionText {
    std::string dataSource;
    bool readOnly = false;
    QString synchronous;  // the engine's sync level when the text names one
    QString journal;      // the engine's journal mode when the text names one
};

// The value of a key that takes one of a few words, spelled as the engine spells it; a word not
// among them is a failure.
QString oneOf(const QString& value, std::initializer_list<const char*> words, const char* failure)
{
    for (const char* word : words)
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return QLatin1String(word);
    raiseError(errDatabase, failure);
}

ConnectionText parseConnectionText(const std::string& text)
{
    ConnectionText parsed;
    for (const QString& part : fromCp1252(text).split(u';')) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0) continue;
        const QString key = part.left(equals).trimmed();
        const QString value = part.mid(equals + 1).trimmed();
        if (key.compare(u"Data Source", Qt::CaseInsensitive) == 0) parsed.dataSource = toCp1252(value);
        if (key.compare(u"Mode", Qt::CaseInsensitive) == 0) parsed.readOnly = value.compare(u"Read", Qt::CaseInsensitive) == 0;
        if (key.compare(u"Synchronous", Qt::CaseInsensitive) == 0)
            parsed.synchronous = oneOf(value, {"Off", "Normal", "Full"}, "The connection text names an unknown sync level.");
        // Both modes keep a rollback journal: a failed unit of work is undone in either.
        if (key.compare(u"Journal", Qt::CaseInsensitive) == 0)
            parsed.journal = oneOf(value, {"Delete", "Memory"},
                                   "The connection text names an unknown journal mode.");
    }
    return parsed;
}

QString quoteIdentifier(QString name)
{
    name.replace(u'"', QStringLiteral("\"\""));
    return u'"' + name + u'"';
}

// The engine's message without the table names it may quote (a grade table is named by the
// member's first password).
std::string scrubbed(QString text, const QStringList& hidden)
{
    for (const QString& name : hidden)
        if (!name.isEmpty()) text.replace(name, QStringLiteral("<table>"), Qt::CaseInsensitive);
    return toCp1252(text);
}

// The failure number of an engine's result code: the failures of the file itself get numbers of
// their own, every other one is errDatabase.
int failureNumberOf(int resultCode)
{
    switch (resultCode & 0xFF) {  // the primary result code
    case 5:   // busy
    case 6:   // locked
        return errDatabaseBusy;
    case 8: return errDatabaseReadOnly;
    case 13: return errDiskFull;
    case 10: return errDiskWrite;
    case 11: return errDatabaseDamaged;
    case 26: return errNotADatabase;
    case 14:  // cannot open
    case 23:  // authorisation
        return errDatabaseUnopenable;
    default: return errDatabase;
    }
}

void engineFailure(const char* what, int resultCode, const QString& message, const QStringList& hidden)
{
    raiseError(failureNumberOf(resultCode), std::string(what) + ": " + scrubbed(message, hidden));
}

[[noreturn]] void engineFailure(const char* what, const QSqlError& error, const QStringList& hidden)
{
    QString detail = error.databaseText();
    if (detail.isEmpty()) detail = error.text();
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    raiseError(numeric ? failureNumberOf(code) : errDatabase, std::string(what) + ": " + scrubbed(detail, hidden));
}

int& busyWaitMs()
{
    static int ms = kDefaultBusyWaitMs;
    return ms;
}

const QString& descriptionsTableSql()
{
    static const QString sql = QStringLiteral(
                                   "CREATE TABLE IF NOT EXISTS %1 (\"TableName\" TEXT NOT NULL, "
                                   "\"ColumnName\" TEXT NOT NULL, \"Description\" TEXT NOT NULL, "
                                   "PRIMARY KEY (\"TableName\", \"ColumnName\"))")
                                   .arg(quoteIdentifier(kDescriptions));
    return sql;
}

bool isReservedName(const QString& name)
{
    return name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive) ||
           name.compare(kDescriptions, Qt::CaseInsensitive) == 0;
}

bool hasDescriptionsTable(const Connection& connection)
{
    StatementRun query = execute(connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                              {kDescriptions}, "reading the table list");
    return query.next();
}

// The stamp of a connection: the file's schema version, the count of commits by other
// connections and the rows this connection changed.
Connection::DataStamp readStamp(const Connection& connection)
{
    StatementRun query = execute(connection,
                                 QStringLiteral("SELECT (SELECT schema_version FROM pragma_schema_version), "
                                                "(SELECT data_version FROM pragma_data_version), total_changes()"),
                                 {}, "reading the table list");
    if (!query.next()) raiseError(errDatabase, "reading the table list: no answer");
    Connection::DataStamp stamp;
    stamp.session = ConnectionAccess::cache(connection).session;
    stamp.schema = query.value(0).toLongLong();
    stamp.data = query.value(1).toLongLong();
    stamp.changes = query.value(2).toLongLong();
    return stamp;
}

// Forgets the kept tables and columns when any connection changed the tables since. Inside a
// unit of work the file is locked from its first read on, so no other connection changes the
// tables: a version read in the unit holds until the connection runs another statement itself
// (a table lookup followed by the read of its columns asks the file once).
ConnectionCache& currentSchema(const Connection& connection)
{
    ConnectionCache& cache = ConnectionAccess::cache(connection);
    if (cache.unit != 0 && cache.schemaCheckedIn == cache.unit && cache.schemaCheckedAt == cache.runsStarted)
        return cache;
    long long version = -1;
    {
        StatementRun query = execute(connection, QStringLiteral("PRAGMA schema_version"), {}, "reading the table list");
        if (!query.next()) raiseError(errDatabase, "reading the table list: no answer");
        version = query.value(0).toLongLong();
    }
    if (version != cache.schemaVersion) {
        cache.forgetSchema();
        cache.schemaVersion = version;
    }
    cache.schemaCheckedAt = cache.runsStarted;
    cache.schemaCheckedIn = cache.unit;
    return cache;
}

// The user tables of the file, in order of name without regard to case.
const QStringList& storedTables(const Connection& connection)
{
    ConnectionCache& cache = currentSchema(connection);
    if (cache.tablesKnown) return cache.tables;
    StatementRun query = execute(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {},
                              "reading the table list");
    QStringList names;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (!isReservedName(name)) names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int blind = a.compare(b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    });
    cache.tables = names;
    cache.tablesKnown = true;
    return cache.tables;
}

std::optional<QString> findStoredTable(const Connection& connection, const QString& wanted)
{
    for (const QString& stored : storedTables(connection))
        if (stored.compare(wanted, Qt::CaseInsensitive) == 0) return stored;
    return std::nullopt;
}

// The names of every object of the file: tables, indexes (which share the tables' names), views
// and triggers, the engine's own included.
QStringList schemaNames(const Connection& connection)
{
    StatementRun query = execute(connection, QStringLiteral("SELECT name FROM sqlite_master"), {}, "reading the table list");
    QStringList names;
    while (query.next()) names << query.value(0).toString();
    return names;
}

bool schemaNameTaken(const Connection& connection, const QString& name)
{
    return isReservedName(name) || schemaNames(connection).contains(name, Qt::CaseInsensitive);
}

bool isControlByte(unsigned char byte)
{
    // Below the blank, DEL, and the bytes the code page leaves undefined.
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
           byte == 0x9D;
}

const char* tableNameFaultText(TableNameFault fault)
{
    switch (fault) {
    case TableNameFault::Empty: return "A table name is empty.";
    case TableNameFault::TooLong: return "A table name is longer than its column allows.";
    case TableNameFault::ControlCharacter: return "A table name holds a control character.";
    case TableNameFault::Quote: return "A table name holds a quote.";
    case TableNameFault::Reserved: return "A table name is reserved for the database itself.";
    case TableNameFault::None: break;
    }
    return "";
}

QString checkedTableName(const Connection& connection, const std::string& name, TableNameUse use, int maxLength)
{
    if (const TableNameFault fault = tableNameFault(name, maxLength); fault != TableNameFault::None)
        raiseError(errDatabase, tableNameFaultText(fault));
    const QString wanted = fromCp1252(name);

    const std::optional<QString> stored = findStoredTable(connection, wanted);
    if (use == TableNameUse::New) {
        if (stored) raiseError(errDatabase, "A table of that name exists already.");
        if (schemaNameTaken(connection, wanted))
            raiseError(errDatabase, "An index or other object of the file has that name already.");
        return wanted;
    }
    if (!stored) raiseError(errItemNotFound, "No table of that name exists.");
    return *stored;
}

const std::vector<TableColumn>& tableColumns(const Connection& connection, const QString& table)
{
    ConnectionCache& cache = currentSchema(connection);
    const auto known = cache.columns.constFind(table);
    if (known != cache.columns.constEnd()) return *known;
    StatementRun query = execute(connection, QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info(?)"),
                                 {table}, "reading a table's columns", {table});
    std::vector<TableColumn> columns;
    int keyColumns = 0;
    while (query.next()) {
        TableColumn column{query.value(0).toString(), query.value(1).toString()};
        const QVariant fill = query.value(2);
        if (query.value(3).toInt() > 0) {
            ++keyColumns;
            // Only a key declared INTEGER is the row's own number.
            if (column.type.compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0) column.fill = TableColumn::Fill::RowNumber;
        }
        if (!fill.isNull() && column.fill == TableColumn::Fill::RowNumber) {
            column.fill = TableColumn::Fill::Unknown;
        } else if (!fill.isNull()) {
            bool whole = false;
            column.fillNumber = fill.toString().toLongLong(&whole);
            column.fill = whole ? TableColumn::Fill::Number : TableColumn::Fill::Unknown;
        }
        columns.push_back(std::move(column));
    }
    for (TableColumn& column : columns) {
        if (column.fill == TableColumn::Fill::RowNumber && keyColumns != 1) column.fill = TableColumn::Fill::Unknown;
        column.nameCp1252 = toCp1252(column.name);
        column.asciiName = std::all_of(column.nameCp1252.begin(), column.nameCp1252.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const QString type = column.type.toUpper();
        if (type.contains(QStringLiteral("CHAR")) || type.contains(QStringLiteral("TEXT")))
            column.kind = TableColumn::Kind::Text;
        else if (type == QStringLiteral("BOOLEAN"))
            column.kind = TableColumn::Kind::YesNo;
        else if (type.contains(QStringLiteral("INT")))
            column.kind = TableColumn::Kind::Integer;
    }
    return *cache.columns.insert(table, std::move(columns));
}

QString storedColumn(const Connection& connection, const QString& table, const std::string& column)
{
    const QString wanted = fromCp1252(column);
    for (const TableColumn& c : tableColumns(connection, table))
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0) return c.name;
    raiseError(errItemNotFound, "No column of that name exists.");
}

// A scratch Qt connection for work outside any Connection object (creating a file).
class ScratchDatabase {
public:
    explicit ScratchDatabase(const QString& path)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
            db.setDatabaseName(path);
            if (!db.open()) {
                const QSqlError error = db.lastError();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(kName);
                engineFailure("creating the database file", error, {});
            }
        }
    }
    ~ScratchDatabase()
    {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(kName, false); }

private:
    static inline const QString kName = QStringLiteral("vovevez-new-file");
};

}  // namespace detail

using namespace detail;

void prepareDatabaseEngineForTheEnd()
{
    QSqlDatabase::connectionNames();
    QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
    openConnections();
    pendingCreations();
}

// ---------------------------------------------------------------------------------------------
TableNameFault tableNameFault(const std::string& name, int maxLength)
{
    if (name.empty()) return TableNameFault::Empty;
    if (static_cast<int>(name.size()) > maxLength) return TableNameFault::TooLong;
    for (const char c : name) {
        if (isControlByte(static_cast<unsigned char>(c))) return TableNameFault::ControlCharacter;
        if (c == '\'' || c == '"' || c == '`') return TableNameFault::Quote;
    }
    if (isReservedName(fromCp1252(name))) return TableNameFault::Reserved;
    return TableNameFault::None;
}

std::string quotedTableName(const Connection& connection, const std::string& name, TableNameUse use, int maxLength)
{
    return toCp1252(quoteIdentifier(checkedTableName(connection, name, use, maxLength)));
}

StorageProblem storageProblemOf(const RuntimeFailure& failure)
{
    switch (failure.number()) {
    case errDatabaseBusy: return StorageProblem::Busy;
    case errDatabaseReadOnly: return StorageProblem::ReadOnly;
    case errDiskFull: return StorageProblem::DiskFull;
    case errDiskWrite: return StorageProblem::DiskError;
    case errNotADatabase: return StorageProblem::NotADatabase;
    case errDatabaseDamaged: return StorageProblem::Damaged;
    case errDatabaseUnopenable: return StorageProblem::CannotOpen;
    default: return StorageProblem::None;
    }
}

void setBusyWait(int milliseconds) { busyWaitMs() = milliseconds < 0 ? 0 : milliseconds; }

int busyWait() { return busyWaitMs(); }

// ---------------------------------------------------------------------------------------------
Connection::Connection()
{
    static long counter = 0;
    qtName_ = "vovevez-connection-" + std::to_string(++counter);
}

Connection::~Connection()
{
    try {
        if (open_) Close();
    } catch (...) {
        // Releasing the object must not fail; the handle is gone either way.
    }
}

void Connection::Open(const std::string& connectionText)
{
    if (open_) raiseError(errObjectOpen, "Operation is not allowed when the object is open.");
    const ConnectionText parsed = parseConnectionText(connectionText);
    if (parsed.dataSource.empty()) raiseError(errDatabase, "The connection text names no database file.");
    const QString physical = physicalPath(absolutePath(parsed.dataSource));
    if (!QFileInfo(physical).isFile())
        raiseError(errDatabase, "Could not find the database file \"" + parsed.dataSource + "\".");

    const QString name = QString::fromStdString(qtName_);
    std::optional<QSqlError> failure;
    // The engine's code of a failure, a failed read told apart from a damaged file while the file
    // is still open (see damagedOrFailedRead).
    std::optional<int> failureCode;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(physical);
        // A file that another copy is writing is waited for, up to the busy wait.
        QString options = QStringLiteral("QSQLITE_ENABLE_REGEXP;QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs());
        if (parsed.readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            failure = db.lastError();
        } else {
            // A file that is no database of this engine fails here rather than at the first read.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) failure = probe.lastError();
            if (!failure && !parsed.synchronous.isEmpty() &&
                !probe.exec(QStringLiteral("PRAGMA synchronous = ") + parsed.synchronous))
                failure = probe.lastError();
            if (!failure && !parsed.journal.isEmpty() &&
                !probe.exec(QStringLiteral("PRAGMA journal_mode = ") + parsed.journal))
                failure = probe.lastError();
            bool numeric = false;
            const int code = failure ? failure->nativeErrorCode().toInt(&numeric) : 0;
            if (numeric) failureCode = damagedOrFailedRead(engineHandle(db), code);
        }
        if (failure) db.close();
    }
    if (failure) {
        QSqlDatabase::removeDatabase(name);
        if (failureCode) engineFailure("opening the database", *failureCode, failure->databaseText(), {});
        engineFailure("opening the database", *failure, {});
    }
    static long long sessions = 0;
    cache_ = std::make_unique<ConnectionCache>();
    cache_->session = ++sessions;
    cache_->db = QSqlDatabase::database(name, false);
    cache_->handle = engineHandle(cache_->db);
    open_ = true;
    readOnly_ = parsed.readOnly;
    fileName_ = parsed.dataSource;
    connectionText_ = connectionText;
    physicalPath_ = physical.toStdString();
    checkedCreations_ = -1;
    ++openConnections()[physical];
}

void Connection::Close()
{
    if (!open_) raiseError(errObjectClosed, "Operation is not allowed when the object is closed.");
    const QString name = QString::fromStdString(qtName_);
    // The kept queries and handle go first, so Qt sees the connection unused.
    cache_.reset();
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
    open_ = false;
    savepointDepth_ = 0;
    --openConnections()[QString::fromStdString(physicalPath_)];
}

bool Connection::isOpenOn(const std::string& connectionText) const
{
    if (!open_ || connectionText != connectionText_) return false;
    // The file that the text names moves only with the current folder and with files being
    // created, so the answer is worked out again only when either changed.
    char folder[PATH_MAX];
    const bool folderKnown = ::getcwd(folder, sizeof folder) != nullptr;
    if (!folderKnown || checkedFolder_ != folder || checkedCreations_ != creationsChanged()) {
        checkedOpenOn_ = physicalPath(absolutePath(fileName_)).toStdString() == physicalPath_;
        checkedFolder_ = folderKnown ? folder : "";
        checkedCreations_ = folderKnown ? creationsChanged() : -1;
    }
    return checkedOpenOn_;
}

Connection::DataStamp Connection::dataStamp() const { return readStamp(*this); }

long long Connection::session() const { return open_ && cache_ ? cache_->session : 0; }

void Connection::inTransaction(const std::function<void()>& work)
{
    const QSqlDatabase db = ConnectionAccess::database(*this);
    // The outermost unit is a transaction that holds the write lock from its start; the units
    // inside it are savepoints.
    const bool outermost = savepointDepth_ == 0;
    const QString savepoint = QStringLiteral("unit%1").arg(savepointDepth_);
    if (outermost) {
        execute(*this, readOnly_ ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"), {}, "starting a unit of work");
        cache_->unit = ++cache_->unitsStarted;
    } else
        execute(*this, QStringLiteral("SAVEPOINT ") + savepoint, {}, "starting a unit of work");
    ++savepointDepth_;
    const auto undo = [&] {
        if (!open_) return;
        if (outermost) cache_->unit = 0;
        QSqlQuery rollback(db);
        if (outermost) {
            rollback.exec(QStringLiteral("ROLLBACK"));
        } else {
            rollback.exec(QStringLiteral("ROLLBACK TO ") + savepoint);
            rollback.exec(QStringLiteral("RELEASE ") + savepoint);
        }
        // Undone changes of the tables take the schema version back to a number that a later
        // change may reach with other tables; what was kept meanwhile is no longer known.
        cache_->forgetSchema();
    };
    try {
        work();
    } catch (...) {
        --savepointDepth_;
        undo();
        throw;
    }
    --savepointDepth_;
    try {
        // A commit that the disk refuses undoes the whole unit.
        execute(*this, outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint, {},
                "finishing a unit of work");
        if (outermost) cache_->unit = 0;
    } catch (...) {
        undo();
        throw;
    }
}

// ---------------------------------------------------------------------------------------------
NewDatabaseFile::NewDatabaseFile(const std::string& fileName)
{
    const QString finalPath = absolutePath(fileName);
    if (pendingCreations().contains(finalPath)) raiseError(errDatabase, "The database file is being created already.");
    const QString scratch = finalPath + QStringLiteral(".partial");
    // What an interrupted creation left behind is not a database.
    QFile::remove(scratch);
    QFile::remove(scratch + QStringLiteral("-journal"));
    pendingCreations().insert(finalPath, scratch);
    ++creationsChanged();
    finalPath_ = finalPath.toStdString();
    scratchPath_ = scratch.toStdString();
}

NewDatabaseFile::~NewDatabaseFile()
{
    if (committed_) return;
    const QString scratch = QString::fromStdString(scratchPath_);
    pendingCreations().remove(QString::fromStdString(finalPath_));
    ++creationsChanged();
    QFile::remove(scratch);
    QFile::remove(scratch + QStringLiteral("-journal"));
}

std::vector<std::string> NewDatabaseFile::commit()
{
    if (committed_) return {};
    const QString finalPath = QString::fromStdString(finalPath_);
    const QString scratch = QString::fromStdString(scratchPath_);
    if (openConnections().value(scratch) > 0)
        raiseError(errDatabase, "The new database is still open; close it before it is put in place.");
    if (!QFileInfo(scratch).isFile()) raiseError(errDatabase, "The new database was never created.");
    if (QFileInfo::exists(finalPath)) raiseError(errDatabase, "The database file exists already.");
    // A journal of a file that is gone would be replayed into the new file, which it does not
    // belong to.
    std::vector<std::string> movedAside;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString orphan = finalPath + QLatin1String(suffix);
        if (!QFileInfo::exists(orphan) && !QFileInfo(orphan).isSymLink()) continue;
        QString aside = orphan + QStringLiteral(".orphaned");
        for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = orphan + QStringLiteral(".orphaned-%1").arg(n);
        if (!QFile::rename(orphan, aside))
            raiseError(errDatabaseUnopenable, "An old journal of the database file could not be moved aside.");
        movedAside.push_back(toCp1252(aside));
    }
    if (!QFile::rename(scratch, finalPath)) raiseError(errDatabase, "The new database could not be put in place.");
    pendingCreations().remove(finalPath);
    ++creationsChanged();
    committed_ = true;
    return movedAside;
}

// ---------------------------------------------------------------------------------------------
Catalog::Catalog(std::shared_ptr<Connection> connection) : connection_(std::move(connection))
{
    if (!connection_) raiseError(91);
}

void Catalog::Create(const std::string& connectionText)
{
    const ConnectionText parsed = parseConnectionText(connectionText);
    if (parsed.dataSource.empty()) raiseError(errDatabase, "The connection text names no database file.");
    const QString finalPath = absolutePath(parsed.dataSource);
    const QString physical = physicalPath(finalPath);
    if (QFileInfo::exists(finalPath) || QFileInfo::exists(physical))
        raiseError(errDatabase, "The database file exists already.");
    ScratchDatabase file(physical);
    execute(file.database(), descriptionsTableSql(), {}, "creating the database file");
}

namespace {

// The whole numbers that a short and a long column take.
struct NumberRange {
    long long low, high;
};
constexpr NumberRange kShortRange{-32768, 32767};
constexpr NumberRange kLongRange{-2147483648LL, 2147483647LL};

QString rangeCheck(const QString& name, NumberRange range)
{
    return name + QStringLiteral(" BETWEEN %1 AND %2").arg(range.low).arg(range.high);
}

QString columnSql(const Column& column, bool primaryKey)
{
    if (column.name.empty()) raiseError(errDatabase, "A column has no name.");
    const QString name = quoteIdentifier(fromCp1252(column.name));
    if (column.autoIncrement) {
        if (column.type != ColumnType::Long || !primaryKey)
            raiseError(errDatabase, "An automatic number must be a long primary key.");
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    QString sql = name;
    QString check;
    switch (column.type) {
    case ColumnType::Text:
        if (column.size <= 0) raiseError(errDatabase, "A text column needs a size.");
        sql += QStringLiteral(" VARCHAR(%1)").arg(column.size);
        check = QStringLiteral("length(%1) <= %2").arg(name).arg(column.size);
        break;
    case ColumnType::Short:
        sql += QStringLiteral(" SMALLINT");
        check = rangeCheck(name, kShortRange);
        break;
    case ColumnType::Long:
        sql += QStringLiteral(" INTEGER");
        check = rangeCheck(name, kLongRange);
        break;
    case ColumnType::YesNo:
        sql += QStringLiteral(" BOOLEAN NOT NULL DEFAULT 0");
        check = name + QStringLiteral(" IN (0, -1)");
        break;
    }
    if (column.nullable == false && column.type != ColumnType::YesNo) sql += QStringLiteral(" NOT NULL");
    return sql + QStringLiteral(" CHECK (") + check + u')';
}

}  // namespace

bool columnTakes(const Column& column, const Variant& value)
{
    // The engine gives an automatic number itself.
    if (column.autoIncrement) return value.isEmpty() || value.isNumber();
    if (value.isEmpty()) return column.type != ColumnType::YesNo && column.nullable != false;
    const auto within = [&value](NumberRange range) {
        return value.isNumber() && value.num() >= static_cast<double>(range.low) && value.num() <= static_cast<double>(range.high);
    };
    switch (column.type) {
    // One byte of the code page for each character that the file counts.
    case ColumnType::Text: return value.str().size() <= static_cast<std::size_t>(column.size);
    case ColumnType::Short: return within(kShortRange);
    case ColumnType::Long: return within(kLongRange);
    case ColumnType::YesNo: return value.isNumber() && (value.num() == 0 || value.num() == -1);
    }
    return true;
}

namespace {

QString freeIndexName(const Connection& connection, const QString& base, const QString& newTable)
{
    // Indexes share their names with tables, the table being made among them.
    QStringList taken = schemaNames(connection);
    taken << newTable;
    QString candidate = base;
    for (int n = 2; taken.contains(candidate, Qt::CaseInsensitive); ++n) candidate = base + u'_' + QString::number(n);
    return candidate;
}

}  // namespace

void Catalog::Append(const Table& table)
{
    const QString name = checkedTableName(*connection_, table.name, TableNameUse::New, table.maxNameLength);
    if (table.columns.empty()) raiseError(errDatabase, "A table needs a column.");

    auto isPrimaryKey = [&](const std::string& column) {
        return std::any_of(table.indexes.begin(), table.indexes.end(), [&](const Index& index) {
            return index.primaryKey && fromCp1252(index.column).compare(fromCp1252(column), Qt::CaseInsensitive) == 0;
        });
    };
    QStringList parts;
    for (const Column& column : table.columns) parts << columnSql(column, isPrimaryKey(column.name));
    for (const Index& index : table.indexes) {
        const auto keyColumn = std::find_if(table.columns.begin(), table.columns.end(),
                                            [&](const Column& c) { return c.name == index.column; });
        if (keyColumn == table.columns.end()) raiseError(errItemNotFound, "An index names no column of its table.");
        if (index.primaryKey && !keyColumn->autoIncrement)
            parts << QStringLiteral("PRIMARY KEY (") + quoteIdentifier(fromCp1252(index.column)) + u')';
    }
    const QString createSql =
        QStringLiteral("CREATE TABLE ") + quoteIdentifier(name) + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')';

    connection_->inTransaction([&] {
        execute(*connection_, descriptionsTableSql(), {}, "creating a table");
        execute(*connection_, createSql, {}, "creating a table", {name});
        for (const Index& index : table.indexes) {
            if (index.primaryKey) continue;
            const QString indexName = freeIndexName(*connection_, fromCp1252(index.name), name);
            execute(*connection_,
                    (index.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ")) + quoteIdentifier(indexName) +
                        QStringLiteral(" ON ") + quoteIdentifier(name) + QStringLiteral(" (") +
                        quoteIdentifier(fromCp1252(index.column)) + u')',
                    {}, "creating an index", {name});
        }
        // Descriptions left by an earlier table of this name belong to nothing now.
        execute(*connection_, QStringLiteral("DELETE FROM ") + quoteIdentifier(kDescriptions) + QStringLiteral(" WHERE \"TableName\" = ?"),
                {name}, "creating a table", {name});
        for (const Column& column : table.columns) {
            if (!column.description) continue;
            execute(*connection_, QStringLiteral("INSERT INTO ") + quoteIdentifier(kDescriptions) + QStringLiteral(" VALUES (?, ?, ?)"),
                    {name, fromCp1252(column.name), fromCp1252(*column.description)}, "writing a column description",
                    {name});
        }
    });
}

std::vector<std::string> Catalog::tableNames() const
{
    std::vector<std::string> names;
    for (const QString& name : storedTables(*connection_)) names.push_back(toCp1252(name));
    return names;
}

std::optional<std::string> Catalog::findTable(const std::string& name) const
{
    if (name.empty()) return std::nullopt;
    const std::optional<QString> stored = findStoredTable(*connection_, fromCp1252(name));
    if (!stored) return std::nullopt;
    return toCp1252(*stored);
}

bool Catalog::nameInUse(const std::string& name) const
{
    return schemaNameTaken(*connection_, fromCp1252(name));
}

namespace {

// The engine's quick check of the file's pages, indexes and column values: the first `limit`
// things it found, or "ok" alone.
QStringList quickCheck(const Connection& connection, int limit)
{
    StatementRun query = execute(connection, QStringLiteral("PRAGMA quick_check(%1)").arg(limit), {}, "checking the database");
    QStringList findings;
    while (query.next()) findings << query.value(0).toString();
    if (findings.isEmpty()) findings << QStringLiteral("no answer to the check");
    return findings;
}

bool checkPassed(const QString& verdict) { return verdict.compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0; }

// The table named by a finding about one row's value ("CHECK constraint failed in T", "NULL value
// in T.C"), as the file stores it; nothing for a finding of another kind.
std::optional<QString> valueFindingTable(const QString& finding, const QStringList& tables)
{
    static const QString check = QStringLiteral("CHECK constraint failed in ");
    static const QString null = QStringLiteral("NULL value in ");
    const bool isCheck = finding.startsWith(check);
    if (!isCheck && !finding.startsWith(null)) return std::nullopt;
    const QString named = finding.mid(isCheck ? check.size() : null.size());
    // A table's name may hold a dot itself: the longest name that the finding starts with.
    std::optional<QString> table;
    for (const QString& stored : tables) {
        const bool names = isCheck ? named == stored : named.startsWith(stored + u'.');
        if (names && (!table || stored.size() > table->size())) table = stored;
    }
    return table;
}

// The first finding that is damage of the file: every finding but a value in a table whose
// readers tell such values; "ok" when there is none.
QString firstDamage(const Connection& connection, const std::function<bool(const std::string&)>& valuesToldByReaders)
{
    QHash<QString, bool> toldByReaders;
    std::optional<QStringList> tables;  // listed once, at the first finding about a value
    const auto isToldByReaders = [&](const QString& finding) {
        if (!valuesToldByReaders) return false;
        // The table of column descriptions is hidden from table lists, but its rows are the
        // file's as any other table's.
        if (!tables) tables = storedTables(connection) + QStringList{kDescriptions};
        const std::optional<QString> table = valueFindingTable(finding, *tables);
        if (!table) return false;
        if (!toldByReaders.contains(*table)) toldByReaders.insert(*table, valuesToldByReaders(toCp1252(*table)));
        return toldByReaders.value(*table);
    };
    // A sound file, and one whose first finding is damage, are known from the first finding alone.
    const QString first = quickCheck(connection, 1).front();
    if (checkPassed(first) || !isToldByReaders(first)) return first;
    // The check then goes through to the end, so that such values never hide damage after them.
    for (const QString& finding : quickCheck(connection, INT_MAX)) {
        if (!checkPassed(finding) && !isToldByReaders(finding)) return finding;
    }
    return QStringLiteral("ok");
}

}  // namespace

std::string Catalog::damage(const std::function<bool(const std::string& table)>& valuesToldByReaders) const
{
    QString verdict = firstDamage(*connection_, valuesToldByReaders);
    if (!checkPassed(verdict) && checkMetAFailedRead(verdict)) {
        // A page that the disk failed to give is no damaged page: the file is checked again, and
        // one that then passes is whole. A disk that fails the same way again fails the read.
        verdict = firstDamage(*connection_, valuesToldByReaders);
        if (!checkPassed(verdict) && checkMetAFailedRead(verdict))
            raiseError(errDiskWrite, "checking the database: a page of the file could not be read");
    }
    if (!checkPassed(verdict)) return toCp1252(verdict);
    if (!hasDescriptionsTable(*connection_)) return "the table of column descriptions is missing";
    return {};
}

std::vector<std::string> Catalog::columnNames(const std::string& table) const
{
    const QString stored = checkedTableName(*connection_, table, TableNameUse::Existing, 64);
    std::vector<std::string> names;
    for (const TableColumn& column : tableColumns(*connection_, stored)) names.push_back(toCp1252(column.name));
    return names;
}

std::string Catalog::columnDescription(const std::string& table, const std::string& column) const
{
    const QString stored = checkedTableName(*connection_, table, TableNameUse::Existing, 64);
    const QString columnName = storedColumn(*connection_, stored, column);
    if (hasDescriptionsTable(*connection_)) {
        StatementRun query = execute(*connection_,
                                  QStringLiteral("SELECT \"Description\" FROM ") + quoteIdentifier(kDescriptions) +
                                      QStringLiteral(" WHERE \"TableName\" = ? AND \"ColumnName\" = ?"),
                                  {stored, columnName}, "reading a column description", {stored});
        if (query.next()) return toCp1252(query.value(0).toString());
    }
    raiseError(errItemNotFound, "The column has no description.");
}

std::vector<DescriptionRow> Catalog::descriptionRowsOf(const std::string& table) const
{
    std::vector<DescriptionRow> rows;
    if (!hasDescriptionsTable(*connection_)) return rows;
    const std::optional<QString> stored = findStoredTable(*connection_, fromCp1252(table));
    const QString name = stored ? *stored : fromCp1252(table);
    StatementRun query = execute(*connection_,
                                 QStringLiteral("SELECT \"TableName\", \"ColumnName\", \"Description\" FROM ") +
                                     quoteIdentifier(kDescriptions) +
                                     // The engine takes "IS NULL" on a column that requires a value
                                     // for false without looking; the type of the value it holds is
                                     // read as it is.
                                     QStringLiteral(" WHERE \"TableName\" = ? OR typeof(\"TableName\") = 'null'"),
                                 {name}, "reading a column description", {name});
    const auto text = [&query](int index) -> std::optional<std::string> {
        const QVariant value = query.value(index);
        if (value.isNull()) return std::nullopt;
        return toCp1252(value.toString());
    };
    while (query.next()) rows.push_back({text(0), text(1), text(2)});
    return rows;
}

void Catalog::setColumnDescription(const std::string& table, const std::string& column, const std::string& description)
{
    const QString stored = checkedTableName(*connection_, table, TableNameUse::Existing, 64);
    const QString columnName = storedColumn(*connection_, stored, column);
    connection_->inTransaction([&] {
        execute(*connection_, descriptionsTableSql(), {}, "writing a column description");
        execute(*connection_, QStringLiteral("INSERT OR REPLACE INTO ") + quoteIdentifier(kDescriptions) + QStringLiteral(" VALUES (?, ?, ?)"),
                {stored, columnName, fromCp1252(description)}, "writing a column description", {stored});
    });
}

void Catalog::renameTable(const std::string& from, const std::string& to)
{
    const QString stored = checkedTableName(*connection_, from, TableNameUse::Existing, 64);
    const QString renamed = checkedTableName(*connection_, to, TableNameUse::New, 64);
    connection_->inTransaction([&] {
        execute(*connection_, QStringLiteral("ALTER TABLE ") + quoteIdentifier(stored) + QStringLiteral(" RENAME TO ") + quoteIdentifier(renamed),
                {}, "renaming a table", {stored, renamed});
        if (hasDescriptionsTable(*connection_))
            execute(*connection_, QStringLiteral("UPDATE ") + quoteIdentifier(kDescriptions) + QStringLiteral(" SET \"TableName\" = ? WHERE \"TableName\" = ?"),
                    {renamed, stored}, "renaming a table", {stored, renamed});
    });
}

void Catalog::dropTable(const std::string& name)
{
    const QString stored = checkedTableName(*connection_, name, TableNameUse::Existing, 64);
    connection_->inTransaction([&] {
        execute(*connection_, QStringLiteral("DROP TABLE ") + quoteIdentifier(stored), {}, "dropping a table", {stored});
        if (hasDescriptionsTable(*connection_))
            execute(*connection_, QStringLiteral("DELETE FROM ") + quoteIdentifier(kDescriptions) + QStringLiteral(" WHERE \"TableName\" = ?"),
                    {stored}, "dropping a table", {stored});
    });
}

}  // namespace vovevez::platform
