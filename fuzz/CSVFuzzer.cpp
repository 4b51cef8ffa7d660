/*
 * Reads the input as CSV, writes the rows out and reads them again, expecting equal rows and no
 * error.
 */
#include "fuzz/FuzzTargets.h"

#include "Platform/Storage/CSVReader.h"
#include "Platform/Storage/CSVWriter.h"

using platform::CSVReader;
using platform::CSVWriter;

int fuzzCSV(const uint8_t* data, size_t size) {
    std::optional<QVError> error;
    auto rows = CSVReader::rowsFromString(fuzzInput(data, size), error);
    // Refusing malformed input is a valid answer, so only accepted rows are checked.
    if (error) return 0;
    std::optional<QVError> againError;
    auto again = CSVReader::rowsFromString(CSVWriter::stringFromRows(rows), againError);
    fuzzCheck(!againError && again == rows, "written rows read back as themselves");
    return 0;
}
