/*
 * Turns rows of fields into semicolon-separated text with CSVWriter and back with CSVReader, first
 * through strings and then through files. The reader gives rows and puts a failure into an
 * optional error passed by reference, so the tests look at both the empty result and the error.
 * The writer returns its file error directly, empty on success.
 */
#include "Platform/Storage/CSVReader.h"
#include "Platform/Storage/CSVWriter.h"
#include "tests/Platform/Storage/StorageTestFolder.h"

#include <gtest/gtest.h>

using platform::CSVReader;
using platform::CSVWriter;
using Rows = std::vector<std::vector<std::string>>;

TEST(CSV, RowsRoundTripThroughTheWriterAndTheReader) {
    // A row without fields and a row with one empty field need different text, since the
    // comparison below is exact.
    const std::vector<Rows> cases = {
        {},
        {{"Timestamp", "Request", "Status Code"}},
        {{"a;b", "say \"hi\"", "plain"}},
        {{"line\nbreak", "carriage\rreturn", "both\r\n"}},
        {{"", "", ""}, {"", "x"}, {"x", ""}},
        {{""}},
        {{}, {"after an empty row"}},
        {{"\""}, {"\"\""}, {";"}, {"\n"}},
        {{"caf\xc3\xa9", "\xe2\x82\xac 1", "----"}},
        {{"2017-03-01T09:15:42.120", "users/me/", "120", "0", "512", "200", "1.0"},
         {"2017-03-01T09:15:41.001", "App launched", "----", "----", "----", "----", "----"}},
    };
    for (const auto& rows : cases) {
        auto text = CSVWriter::stringFromRows(rows);
        std::optional<QVError> error;
        EXPECT_EQ(CSVReader::rowsFromString(text, error), rows) << text;
        EXPECT_FALSE(error) << text;
    }
}

TEST(CSV, TheWriterQuotesOnlyWhereNeeded) {
    // A quote inside a quoted field is doubled, while a space or an empty field alone brings no
    // quotes.
    EXPECT_EQ(CSVWriter::stringFromRows({{"a;b", "say \"hi\"", "x y", ""}, {"two\nlines"}}),
              "\"a;b\";\"say \"\"hi\"\"\";x y;\n\"two\nlines\"\n");
}

TEST(CSV, TheReaderTakesForeignLineEndings) {
    std::optional<QVError> error;
    // CRLF and a lone CR both end a row outside quotes, but the CRLF inside the quoted field is
    // kept as data.
    EXPECT_EQ(CSVReader::rowsFromString("a;b\r\nc;\"d\r\ne\"\rf", error),
              (Rows{{"a", "b"}, {"c", "d\r\ne"}, {"f"}}));
    EXPECT_FALSE(error);
}

TEST(CSV, MalformedInputIsAnErrorNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\"b;c\n", "line 1"},
        {"ok\n\"open;field\nstill open", "line 3"},
        {"ok\nok\n\"closed\"trailing;x\n", "line 3"},
        {"\"a\" ;b", "line 1"},
    };
    for (const auto& [text, line] : cases) {
        std::optional<QVError> error;
        EXPECT_TRUE(CSVReader::rowsFromString(text, error).empty()) << text;
        ASSERT_TRUE(error) << text;
        EXPECT_TRUE(error->is(platform::kCSVErrorDomain, CSVReader::Malformed));
        EXPECT_NE(error->localizedDescription().find(line), std::string::npos)
            << error->localizedDescription();
    }
}

TEST(CSV, FilesAreWrittenAndReadBack) {
    auto folder = qvtest::storageTestFolder();
    const Rows rows = {{"Timestamp", "Request"}, {"now", "a;\"b\"\nc"}};
    ASSERT_FALSE(CSVWriter::writeRowsToFile(rows, folder / "qv_log.csv"));
    // A second write replaces the file instead of appending, so one row is read back.
    ASSERT_FALSE(CSVWriter::writeRowsToFile({rows[0]}, folder / "qv_log.csv"));

    std::optional<QVError> error;
    EXPECT_EQ(CSVReader::rowsFromFile(folder / "qv_log.csv", error), Rows{rows[0]});
    EXPECT_FALSE(error);

    EXPECT_TRUE(CSVReader::rowsFromFile(folder / "missing.csv", error).empty());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->is(platform::kCSVErrorDomain, CSVReader::ReadFailed));

    // The writer does not create a missing parent folder; it reports WriteFailed.
    auto writeError = CSVWriter::writeRowsToFile(rows, folder / "missing" / "qv_log.csv");
    ASSERT_TRUE(writeError);
    EXPECT_TRUE(writeError->is(platform::kCSVErrorDomain, CSVWriter::WriteFailed));
}
