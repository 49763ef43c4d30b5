// Statements of the database layer: prepared once per connection and text, run with bound values
// straight on the engine's handle behind the Qt connection, their rows read forward.
#include <QByteArray>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include "platform/database_internal.h"

namespace vovevez::platform::detail {

// Runs SQL text with bound values on the engine's handle and hands the rows out one at a time.
// Both execute() overloads obtain a prepared statement, wrap it in a StatementRun and pass it
// through run(), which binds the values and takes the first step; the caller then alternates
// next() and value(). The overload for a Connection shares the statements and the run counter in
// its ConnectionCache, while the other prepares a statement that the run owns. Failures of
// preparing and stepping pass through damagedOrFailedRead(), which separates a damaged file from a
// failed read before engineFailure() reports them.
bool checkMetAFailedRead(const QString& verdict)
{
    if (verdict.contains(QStringLiteral("failed to get page"))) return true;
    static const QRegularExpression code(QStringLiteral("unable to get the page\\. error code=(\\d+)"));
    const QRegularExpressionMatch found = code.match(verdict);
    // The low byte of an extended result code is its primary code: 266 (SQLITE_IOERR_READ) & 0xFF
    // gives 10, SQLITE_IOERR, so every kind of I/O error matches.
    return found.hasMatch() && (found.captured(1).toInt() & 0xFF) == SQLITE_IOERR;
}

namespace {

QString engineMessage(sqlite3* handle)
{
    return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(handle)));
}

// True when every byte of the connection's main file reads through the engine's file layer.
bool everyPageReads(sqlite3* handle)
{
    sqlite3_file* file = nullptr;
    // Without an open file behind the handle nothing can be read, which counts as a failed read
    // for the caller.
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return false;
    constexpr int kChunk = 4096;
    QByteArray buffer(kChunk, '\0');
    // A file of 10000 bytes is read at offsets 0, 4096 and 8192; the last read finds only 1808
    // bytes and reports SQLITE_IOERR_SHORT_READ. An empty file passes without a read.
    for (sqlite3_int64 offset = 0; offset < size; offset += kChunk) {
        const int result = file->pMethods->xRead(file, buffer.data(), kChunk, offset);
        // The last piece of the file may be shorter than a whole piece.
        if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ) return false;
    }
    return true;
}

}  // namespace

int damagedOrFailedRead(sqlite3* handle, int resultCode)
{
    if ((resultCode & 0xFF) != SQLITE_CORRUPT) return resultCode;
    sqlite3_stmt* check = nullptr;
    // Stays an error if the check cannot even be prepared, so that case also falls through to the
    // read of the whole file.
    int step = SQLITE_ERROR;
    QString verdict;
    if (sqlite3_prepare_v2(handle, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK && check) {
        step = sqlite3_step(check);
        if (step == SQLITE_ROW)
            verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    }
    // The verdict was copied into a QString above because the engine's text dies with the
    // statement. Finalising a null statement does nothing.
    sqlite3_finalize(check);
    if (step == SQLITE_ROW) {
        if (verdict.compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0 || checkMetAFailedRead(verdict))
            return SQLITE_IOERR_READ;
        return resultCode;
    }
    return everyPageReads(handle) ? resultCode : SQLITE_IOERR_READ;
}

namespace {

// A failure of a statement on the engine's handle (see damagedOrFailedRead).
[[noreturn]] void statementFailure(sqlite3* handle, const char* what, int resultCode, const QString& message,
                                   const QStringList& hidden)
{
    // The check runs statements on the same handle and so replaces its last error; callers must
    // fetch the message before they come here.
    const int failure = damagedOrFailedRead(handle, resultCode);
    engineFailure(what, failure,
                  failure == resultCode ? message : QStringLiteral("the disk failed a read (") + message + QStringLiteral(")"),
                  hidden);
}

// Never returns null: text that fails to prepare and text that holds no statement both end in a
// failure.
std::unique_ptr<PreparedStatement> prepared(sqlite3* handle, const QString& sql, const char* what, const QStringList& hidden)
{
    sqlite3_stmt* statement = nullptr;
    // The length is given in bytes, not characters: a text of 20 UTF-16 units is passed as 40.
    const int result = sqlite3_prepare16_v3(handle, sql.utf16(), static_cast<int>(sql.size() * sizeof(char16_t)),
                                            SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) {
        const QString message = engineMessage(handle);
        sqlite3_finalize(statement);
        statementFailure(handle, what, result, message, hidden);
    }
    // Text without a statement (blank, or only a comment) is nothing the layer runs.
    if (!statement) engineFailure(what, SQLITE_MISUSE, QStringLiteral("The statement is empty."), hidden);
    return std::make_unique<PreparedStatement>(statement);
}

// Takes the run by value and moves it out already started, so the first row found by start()
// travels with it. If start() throws, the run's destructor resets the statement.
StatementRun run(StatementRun statement, const QVariantList& params, const char* what, const QStringList& hidden)
{
    statement.start(params, what, hidden);
    return statement;
}

int bind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    if (value.isNull()) return sqlite3_bind_null(statement, position);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes the engine copy the bytes during the call; the local array is
        // gone before the statement is stepped.
        return sqlite3_bind_blob(statement, position, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, position, text.utf16(), static_cast<int>(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    }
    }
}

}  // namespace

PreparedStatement::~PreparedStatement() { sqlite3_finalize(statement_); }

sqlite3* engineHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        raiseError(errDatabase, "The database connection has no engine behind it.");
    // The variant holds the pointer itself, so its data is the address of a sqlite3*, hence the
    // extra level of indirection.
    sqlite3* engine = *static_cast<sqlite3* const*>(handle.constData());
    if (!engine) raiseError(errObjectClosed, "Operation is not allowed when the object is closed.");
    return engine;
}

// Counts as active from construction, before the first step, so forgetStatements() cannot destroy
// the kept statement while this object points to it.
StatementRun::StatementRun(sqlite3* handle, PreparedStatement* kept, int* runsActive)
    : statement_(kept), handle_(handle), runsActive_(runsActive)
{
    ++*runsActive_;
    statement_->running = true;
}

// The run counter stays null here: the statement is not in the connection's store, so it need not
// hold back the clearing of that store.
StatementRun::StatementRun(sqlite3* handle, std::unique_ptr<PreparedStatement> own)
    : own_(std::move(own)), statement_(own_.get()), handle_(handle)
{
    statement_->running = true;
}

// The source loses its statement and its counter, so its destructor neither resets the statement
// under the new owner nor counts the run down twice.
StatementRun::StatementRun(StatementRun&& other) noexcept
    : own_(std::move(other.own_)), statement_(std::exchange(other.statement_, nullptr)), handle_(other.handle_),
      runsActive_(std::exchange(other.runsActive_, nullptr)), firstRowWaiting_(other.firstRowWaiting_),
      ended_(other.ended_), what_(other.what_), hidden_(std::move(other.hidden_)), lastInsertId_(other.lastInsertId_),
      rowsChanged_(other.rowsChanged_)
{
}

// The body runs before the members are destroyed, so an owned statement is reset first and then
// finalised by own_. A kept one is only reset, which also lets it take new bindings next time.
StatementRun::~StatementRun()
{
    if (statement_) {
        sqlite3_reset(statement_->get());
        statement_->running = false;
    }
    if (runsActive_) --*runsActive_;
}

void StatementRun::start(const QVariantList& params, const char* what, const QStringList& hidden)
{
    what_ = what;
    hidden_ = hidden;
    sqlite3_stmt* statement = statement_->get();
    // Bindings survive a reset, so a kept statement still carries the values of its last run.
    // Requiring exactly one value per parameter overwrites them all.
    const int wanted = sqlite3_bind_parameter_count(statement);
    if (params.size() != wanted)
        engineFailure(what, SQLITE_RANGE, QStringLiteral("Parameter count mismatch"), hidden);
    for (int i = 0; i < wanted; ++i) {
        // The engine numbers parameters from 1: params[0] goes to position 1.
        const int result = bind(statement, i + 1, params[i]);
        if (result != SQLITE_OK) engineFailure(what, result, engineMessage(handle_), hidden);
    }
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        firstRowWaiting_ = true;
        return;
    }
    ended_ = true;
    if (result != SQLITE_DONE) {
        // Fetched before the reset and the check of the file, either of which may change the
        // handle's last error.
        const QString message = engineMessage(handle_);
        sqlite3_reset(statement);
        statementFailure(handle_, what, result, message, hidden);
    }
    // A statement that changes rows has done all its work in its first step.
    lastInsertId_ = sqlite3_last_insert_rowid(handle_);
    // Both figures belong to the handle, not to this statement, so they are taken at once, before
    // another statement changes them. They mean something only after a statement that adds or
    // changes rows; a run whose first step yields a row leaves them at 0.
    rowsChanged_ = sqlite3_changes64(handle_);
}

bool StatementRun::next()
{
    if (firstRowWaiting_) {
        firstRowWaiting_ = false;
        return true;
    }
    // Stepping a finished statement again would make the engine restart it from the beginning, so
    // the end is remembered and further calls keep returning false.
    if (ended_) return false;
    const int result = sqlite3_step(statement_->get());
    if (result == SQLITE_ROW) return true;
    ended_ = true;
    if (result != SQLITE_DONE) {
        const QString message = engineMessage(handle_);
        sqlite3_reset(statement_->get());
        statementFailure(handle_, what_, result, message, hidden_);
    }
    return false;
}

// Valid only while the run stands on a row, that is after next() has returned true. Blobs and
// texts are copied, so the result outlives the next step.
QVariant StatementRun::value(int index) const
{
    sqlite3_stmt* statement = statement_->get();
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(statement, index);
        return QVariant(QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, index)));
    }
    case SQLITE_TEXT: {
        // Asking for the text first converts it to UTF-16, so the byte count below is that of the
        // converted text: 10 bytes make 5 characters.
        const void* text = sqlite3_column_text16(statement, index);
        return QVariant(QString(static_cast<const QChar*>(text),
                                sqlite3_column_bytes16(statement, index) / static_cast<int>(sizeof(QChar))));
    }
    default: return {};
    }
}

StatementRun execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params, const char* what,
                     const QStringList& hidden)
{
    sqlite3* handle = engineHandle(db);
    return run(StatementRun(handle, prepared(handle, sql, what, hidden)), params, what, hidden);
}

StatementRun execute(const Connection& connection, const QString& sql, const QVariantList& params, const char* what,
                     const QStringList& hidden)
{
    ConnectionCache& cache = ConnectionAccess::cache(connection);
    ++cache.runsStarted;
    auto kept = cache.statements.find(sql);
    if (kept == cache.statements.end()) {
        // At 64 kept statements the whole store is emptied, but only if no kept statement is
        // running; otherwise it stays full and the size is tested again below.
        if (cache.statements.size() >= ConnectionCache::maxStatements) cache.forgetStatements();
        std::unique_ptr<PreparedStatement> statement = prepared(cache.handle, sql, what, hidden);
        // A statement already running (the same text run again inside its own run) is not
        // shared; nor is any while the store is full.
        if (cache.statements.size() >= ConnectionCache::maxStatements)
            return run(StatementRun(cache.handle, std::move(statement)), params, what, hidden);
        // The map holds pointers, so later insertions do not move a statement that a run is using.
        kept = cache.statements.emplace(sql, std::move(statement)).first;
    } else if (kept->second->running) {
        // Sharing it would reset or rebind the outer run's statement and lose its place in the
        // rows, so the inner run gets a statement of its own.
        return run(StatementRun(cache.handle, prepared(cache.handle, sql, what, hidden)), params, what, hidden);
    }
    return run(StatementRun(cache.handle, kept->second.get(), &cache.runsActive), params, what, hidden);
}

}  // namespace vovevez::platform::detail
