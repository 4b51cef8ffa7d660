/*
 * Runs the SQLite wrapper against real files: opening, exec, prepared statements, user_version,
 * transactions and locking. A statement goes through bind, step and column reads, and is reset
 * before it takes new values. step() gives true while there is a row, so a finished INSERT and a
 * failure both give false and the error parameter tells them apart. exec(), setUserVersion() and
 * commit() return their error instead, empty on success. The fixture's helpers fail the test on an
 * unexpected error, so the tests can use their results directly.
 */
#include "Platform/Storage/Database.h"
#include "Platform/Storage/Statement.h"
#include "Platform/Storage/Transaction.h"
#include "tests/Platform/Storage/StorageTestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <limits>

using platform::Database;
using platform::Statement;
using platform::Transaction;

namespace {

class DatabaseTest : public testing::Test {
protected:
    // Two calls give two separate connections to the same file, which can lock each other out; the
    // busy test relies on that.
    std::shared_ptr<Database> open(Database::OpenOptions options = {}) {
        std::optional<QVError> error;
        auto database = Database::open(path, options, error);
        // The message is streamed only when the expectation fails, so an empty optional is not
        // dereferenced here.
        EXPECT_FALSE(error) << error->localizedDescription();
        return database;
    }

    std::shared_ptr<Statement> prepare(Database& database, const std::string& sql) {
        std::optional<QVError> error;
        auto statement = database.prepare(sql, error);
        EXPECT_FALSE(error) << error->localizedDescription();
        return statement;
    }

    // The table name is joined into the SQL because a parameter can stand for a value but not for
    // an identifier, so callers pass fixed names.
    int64_t count(Database& database, const std::string& table) {
        auto statement = prepare(database, "SELECT count(*) FROM " + table);
        std::optional<QVError> error;
        EXPECT_TRUE(statement->step(error));
        return statement->columnInt64(0);
    }

    // Members are initialized in the order of declaration, and path is built from folder, so
    // folder has to stay first.
    std::filesystem::path folder = qvtest::storageTestFolder();
    std::filesystem::path path = folder / "Quovana.sqlite";
};

} // namespace

TEST_F(DatabaseTest, EveryTypeRoundTripsByIndexAndByName) {
    auto database = open();
    ASSERT_FALSE(database->exec("CREATE TABLE t (i INTEGER, d REAL, s TEXT, b BLOB, n)"));
    const std::vector<uint8_t> blob = {0x00, 0x01, 0xfe, 0xff};
    // The length is given so that the text does not end at its NUL: "caf" is 3 bytes, the accented
    // letter 2, the space 1, the NUL 1 and " end" 4, together 11.
    const std::string text("caf\xc3\xa9 \0 end", 11);

    auto insert = prepare(*database, "INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5)");
    auto insertByName = prepare(*database, "INSERT INTO t VALUES (:i, :d, :s, :b, :n)");
    std::optional<QVError> error;
    // Parameters count from 1, while the column reads further down count from 0.
    insert->bindInt64(1, std::numeric_limits<int64_t>::min())
        .bindDouble(2, -0.125)
        .bindText(3, text)
        .bindBlob(4, blob)
        .bindNull(5);
    EXPECT_FALSE(insert->step(error));
    // SQLite binds a null pointer as NULL, and the data pointer of an empty vector may be null.
    // This row shows that an empty blob is still stored as a blob.
    insertByName->bindInt64(":i", std::numeric_limits<int64_t>::max())
        .bindDouble(":d", 1e300)
        .bindText(":s", "")
        .bindBlob(":b", std::vector<uint8_t>{})
        .bindNull(":n");
    EXPECT_FALSE(insertByName->step(error));
    ASSERT_FALSE(error);

    // The smallest integer sorts first, so the first step reads the row bound by index and the
    // second step the row bound by name.
    auto select = prepare(*database, "SELECT i, d, s, b, n FROM t ORDER BY i");
    ASSERT_TRUE(select->step(error));
    EXPECT_EQ(select->columnCount(), 5);
    EXPECT_EQ(select->columnName(3), "b");
    EXPECT_EQ(select->columnType(0), Statement::ColumnType::Integer);
    EXPECT_EQ(select->columnInt64(0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(select->columnType(1), Statement::ColumnType::Float);
    EXPECT_EQ(select->columnDouble(1), -0.125);
    EXPECT_EQ(select->columnType(2), Statement::ColumnType::Text);
    EXPECT_EQ(select->columnText(2), text);
    EXPECT_EQ(select->columnType(3), Statement::ColumnType::Blob);
    EXPECT_EQ(select->columnBlob(3), blob);
    EXPECT_TRUE(select->columnIsNull(4));

    ASSERT_TRUE(select->step(error));
    EXPECT_EQ(select->columnInt64(0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(select->columnDouble(1), 1e300);
    // Empty values stay empty values, never NULL.
    EXPECT_EQ(select->columnType(2), Statement::ColumnType::Text);
    EXPECT_EQ(select->columnText(2), "");
    EXPECT_EQ(select->columnType(3), Statement::ColumnType::Blob);
    EXPECT_TRUE(select->columnBlob(3).empty());

    EXPECT_FALSE(select->step(error));
    EXPECT_FALSE(error);
    // Past the last row, and outside the columns, reads give NULL's values.
    EXPECT_EQ(select->columnText(2), "");
    EXPECT_EQ(select->columnInt64(0), 0);
    EXPECT_TRUE(select->columnIsNull(9));
}

TEST_F(DatabaseTest, TextBoundAndReadInPlaceMatchesTheCopies) {
    auto database = open();
    ASSERT_FALSE(database->exec("CREATE TABLE t (k INTEGER PRIMARY KEY, s)"));
    // The second text has 12 bytes with a NUL as the fifth, so a read that stopped at a terminator
    // would return "nul " and fail the comparison.
    const std::vector<std::string> texts = {"", std::string("nul \0 inside", 12), "caf\xc3\xa9",
                                            std::string(100'000, 'x')};
    auto insert = prepare(*database, "INSERT INTO t VALUES (?1, ?2)");
    std::optional<QVError> error;
    for (size_t i = 0; i < texts.size(); ++i) {
        insert->reset();
        // From a buffer of its own that lives until the reset, as the binding asks.
        const std::string buffer = texts[i];
        insert->bindInt64(1, static_cast<int64_t>(i)).bindTextInPlace(2, buffer);
        EXPECT_FALSE(insert->step(error));
        // Ends the statement's use of buffer while it still exists. The reset at the top of the
        // loop would come too late, after buffer was destroyed at the end of the pass.
        insert->reset();
        ASSERT_FALSE(error) << i;
    }
    // Keys 10 and 11 sort after the loop's 0 to 3, so these rows are read last. Column s has no
    // declared type, so 42 is stored as an integer and not turned into text on insert.
    ASSERT_FALSE(database->exec("INSERT INTO t VALUES (10, 42), (11, NULL)"));

    auto select = prepare(*database, "SELECT s FROM t ORDER BY k");
    for (const auto& text : texts) {
        ASSERT_TRUE(select->step(error));
        // Empty text stays text, never NULL.
        EXPECT_EQ(select->columnType(0), Statement::ColumnType::Text);
        EXPECT_EQ(select->columnTextView(0), text);
        EXPECT_EQ(select->columnText(0), text);
    }
    // A number reads as its text (its size taken after the conversion), NULL as empty text.
    ASSERT_TRUE(select->step(error));
    EXPECT_EQ(select->columnTextView(0), "42");
    ASSERT_TRUE(select->step(error));
    EXPECT_EQ(select->columnTextView(0), "");
    EXPECT_EQ(select->columnTextView(3), "");
    EXPECT_FALSE(select->step(error));
    EXPECT_EQ(select->columnTextView(0), "");
    ASSERT_FALSE(error);
}

TEST_F(DatabaseTest, BoundValuesStayDataAndStatementsAreReused) {
    auto database = open();
    ASSERT_FALSE(database->exec("CREATE TABLE cache (key TEXT PRIMARY KEY, value TEXT);"
                                "CREATE TABLE victim (x);"));
    // Quotes, separators and parameter marks would end or change the statement if they were joined
    // into the SQL. Bound as values they come back byte for byte.
    const std::vector<std::string> keys = {
        "plain",        "it's",          "\"quoted\"", "a;b", "'); DROP TABLE victim; --",
        "x' OR '1'='1", "?1 :key @v $w",
    };
    auto insert = prepare(*database, "INSERT INTO cache (key, value) VALUES (:key, :value)");
    std::optional<QVError> error;
    for (const auto& key : keys) {
        insert->reset();
        insert->bindText(":key", key).bindText(":value", "value of " + key);
        EXPECT_FALSE(insert->step(error));
        ASSERT_FALSE(error) << key;
    }

    EXPECT_EQ(count(*database, "cache"), static_cast<int64_t>(keys.size()));
    // The count can succeed only if the table still exists, which shows that the DROP TABLE inside
    // a key was stored as text.
    EXPECT_EQ(count(*database, "victim"), 0);
    auto find = prepare(*database, "SELECT value FROM cache WHERE key = ?");
    for (const auto& key : keys) {
        find->reset();
        find->bindText(1, key);
        ASSERT_TRUE(find->step(error)) << key;
        EXPECT_EQ(find->columnText(0), "value of " + key);
        EXPECT_FALSE(find->step(error));
    }
}

TEST_F(DatabaseTest, AFailedBindIsReportedByTheNextStep) {
    auto database = open();
    ASSERT_FALSE(database->exec("CREATE TABLE t (x)"));
    auto insert = prepare(*database, "INSERT INTO t VALUES (:x)");

    std::optional<QVError> error;
    // Bind calls return the statement for chaining, so they have no result of their own to report
    // an unknown name. The failure is kept until step(), which gives it back and does not run the
    // insert.
    insert->bindText(":missing", "v");
    EXPECT_FALSE(insert->step(error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, SQLITE_RANGE);

    // The reset also drops the remembered bind failure; without that, the valid bind at the end of
    // the test would fail as well. The error variable belongs to the test and is cleared
    // separately.
    insert->reset();
    error.reset();
    // The statement has one parameter, so index 2 is out of range and gives the same code as the
    // unknown name.
    insert->bindInt64(2, 5);
    EXPECT_FALSE(insert->step(error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, SQLITE_RANGE);
    EXPECT_EQ(count(*database, "t"), 0);

    insert->reset();
    error.reset();
    insert->bindInt64(":x", 5);
    EXPECT_FALSE(insert->step(error));
    EXPECT_FALSE(error);
    EXPECT_EQ(count(*database, "t"), 1);
}

TEST_F(DatabaseTest, ExecTakesNoParametersAndPrepareExactlyOneStatement) {
    auto database = open();
    ASSERT_FALSE(database->exec("CREATE TABLE t (x); -- the schema\n"));

    // SQLite takes an unbound parameter as NULL, so without this refusal the call would insert a
    // row holding NULL.
    auto error = database->exec("INSERT INTO t VALUES (?)");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, SQLITE_MISUSE);

    std::optional<QVError> prepareError;
    EXPECT_FALSE(database->prepare("INSERT INTO t VALUES (1); DROP TABLE t", prepareError));
    ASSERT_TRUE(prepareError);
    EXPECT_EQ(prepareError->code, SQLITE_MISUSE);
    // Zero rows means that the INSERT in front of the DROP did not run either: the text is refused
    // as a whole.
    EXPECT_EQ(count(*database, "t"), 0);

    // A trailing semicolon or comment is not a second statement.
    EXPECT_TRUE(prepare(*database, "SELECT x FROM t; -- all of them"));

    prepareError.reset();
    EXPECT_FALSE(database->prepare("SELEKT nonsense", prepareError));
    EXPECT_TRUE(prepareError);
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseGivesAnError) {
    {
        // The scope closes the connection before the file is read as plain bytes below.
        auto database = open();
        ASSERT_FALSE(database->exec("CREATE TABLE t (x); INSERT INTO t VALUES (1);"));
    }
    std::ofstream(folder / "text.sqlite") << std::string(4096, 'x');
    std::string damaged;
    {
        std::ifstream real(path, std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(real), {});
    }
    // A SQLite file is recognised by its first 16 bytes. The replacement is 16 bytes long too, so
    // everything after it keeps its offset.
    damaged.replace(0, 16, "Not SQLite here!");
    std::ofstream(folder / "damaged.sqlite", std::ios::binary) << damaged;

    for (const char* name : {"text.sqlite", "damaged.sqlite"}) {
        std::optional<QVError> error;
        EXPECT_FALSE(Database::open(folder / name, {}, error)) << name;
        ASSERT_TRUE(error) << name;
        EXPECT_EQ(error->domain, platform::kDatabaseErrorDomain);
        EXPECT_EQ(error->code, SQLITE_NOTADB) << name;
        EXPECT_FALSE(error->localizedDescription().empty());
    }

    std::optional<QVError> error;
    Database::OpenOptions noCreate;
    noCreate.create = false;
    EXPECT_FALSE(Database::open(folder / "missing.sqlite", noCreate, error));
    EXPECT_TRUE(error);
    // A refused open must not leave an empty file behind, or the next open would find one.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.sqlite"));
}

TEST_F(DatabaseTest, MigrationsRunOnceByUserVersion) {
    // Ordered steps, each run only for files older than it.
    auto migrate = [](Database& database) {
        std::optional<QVError> error;
        // Read once, before any step runs: a file at version 0 takes both steps, one at version 1
        // takes the second, and one at version 2 takes neither.
        int32_t version = database.userVersion(error);
        EXPECT_FALSE(error);
        Transaction transaction(database, error);
        EXPECT_FALSE(error);
        if (version < 1) {
            EXPECT_FALSE(database.exec("CREATE TABLE chats (id TEXT)"));
        }
        if (version < 2) {
            EXPECT_FALSE(database.exec("ALTER TABLE chats ADD COLUMN title TEXT"));
        }
        // The version is set inside the transaction, so the schema steps and the new number reach
        // the file together or not at all.
        EXPECT_FALSE(database.setUserVersion(2));
        EXPECT_FALSE(transaction.commit());
    };

    {
        auto database = open();
        std::optional<QVError> error;
        EXPECT_EQ(database->userVersion(error), 0);
        // Leaves a file at version 1 that already has the table, so a migration that ran the first
        // step again would fail on CREATE TABLE.
        ASSERT_FALSE(database->exec("PRAGMA user_version = 1; CREATE TABLE chats (id TEXT);"));
    }
    auto database = open();
    migrate(*database);
    // This run reads version 2 and skips both steps; a repeated ALTER TABLE would fail on the
    // duplicate column.
    migrate(*database);

    std::optional<QVError> error;
    EXPECT_EQ(database->userVersion(error), 2);
    // Preparing resolves the column names, so it would fail if title had not been added.
    EXPECT_TRUE(prepare(*database, "SELECT id, title FROM chats"));
}

TEST_F(DatabaseTest, ATransactionRollsBackUnlessCommitted) {
    auto database = open();
    ASSERT_FALSE(database->exec("CREATE TABLE t (x)"));
    std::optional<QVError> error;
    {
        // The scope ends without commit(), and the destructor undoes the insert.
        Transaction transaction(*database, error);
        ASSERT_FALSE(error);
        ASSERT_FALSE(database->exec("INSERT INTO t VALUES (1)"));
    }
    EXPECT_EQ(count(*database, "t"), 0);
    {
        Transaction transaction(*database, error);
        ASSERT_FALSE(database->exec("INSERT INTO t VALUES (2)"));

        std::optional<QVError> nestedError;
        // SQLite does not nest BEGIN, so the inner object holds no transaction: its constructor
        // and its commit() both give an error. The outer one is unaffected and still commits its
        // row.
        Transaction nested(*database, nestedError);
        EXPECT_TRUE(nestedError);
        EXPECT_TRUE(nested.commit());

        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(count(*database, "t"), 1);
}

TEST_F(DatabaseTest, ABusyDatabaseFailsAfterTheBusyTimeout) {
    Database::OpenOptions options;
    options.writeAheadLog = true;
    // With no waiting time the second writer fails at once instead of holding up the test.
    options.busyTimeout = std::chrono::milliseconds(0);
    auto writer = open(options);
    auto other = open(options);
    ASSERT_FALSE(writer->exec("CREATE TABLE t (x); INSERT INTO t VALUES (1);"));

    auto mode = prepare(*writer, "PRAGMA journal_mode");
    std::optional<QVError> error;
    ASSERT_TRUE(mode->step(error));
    EXPECT_EQ(mode->columnText(0), "wal");

    // Stays open to the end of the test, so its write lock is held and its row uncommitted during
    // the checks below.
    Transaction holding(*writer, error);
    ASSERT_FALSE(error);
    ASSERT_FALSE(writer->exec("INSERT INTO t VALUES (2)"));

    // The error comes from the constructor, before any write through this connection, so a
    // transaction takes the write lock when it begins.
    Transaction blocked(*other, error);
    ASSERT_TRUE(error);
    // The low byte is the primary result code. An extended code such as SQLITE_BUSY_SNAPSHOT, 517
    // or 2 * 256 + 5, is reduced to SQLITE_BUSY, 5.
    EXPECT_EQ(error->code & 0xff, SQLITE_BUSY);
    // With write-ahead logging the reader still sees the last committed state.
    EXPECT_EQ(count(*other, "t"), 1);
}
