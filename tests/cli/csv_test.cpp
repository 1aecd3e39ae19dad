// CSV text read and written: quoting, embedded separators, quotes and line ends, CR LF, the
// byte-order mark, the semicolon files; the faults of the text with their line and column; names
// between UTF-8 and code page 437.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/cp437_text.h"
#include "store/csv.h"
#include "store/csv_table.h"

namespace {

using rows = std::vector<std::vector<std::string>>;

// Reduces a parsed document to its field texts, so that a whole reading can be compared with one
// nested brace list. The separator and the line numbers are lost here; a test that cares about
// them has to look at the document itself.
rows fields_of(const store::csv_document& d) {
    rows out;
    for (const store::csv_record& r : d.records) {
        // The record gets its row before its fields are read, so out.back() is the right row and a
        // record without fields would still count as one.
        out.emplace_back();
        for (const store::csv_field& f : r.fields) out.back().push_back(f.text);
    }
    return out;
}

TEST(Csv, RecordsAndFieldsOfEachFormOfText) {
    // The separator is found from the text: in "x;y\n1,5;2\n" it is the semicolon and the comma of
    // 1,5 stays in its field, while the semicolon inside the quotes of "a;b",c does not count.
    // Blank lines give no record, but ",b" gives an empty field and "b". An empty text is no
    // fault: it has no records and the separator is the comma.
    struct reading {
        const char* text;
        rows fields;
        char separator;
    } readings[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, ','},
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, ','},
        {"\xEF\xBB\xBF"
         "a,b\r\n1,2",
         {{"a", "b"}, {"1", "2"}},
         ','},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}, ','},
        {"\"two\r\nlines\",z\n", {{"two\r\nlines", "z"}}, ','},
        {"a,,\n\n\n,b\n", {{"a", "", ""}, {"", "b"}}, ','},
        {"x;y\n1,5;2\n", {{"x", "y"}, {"1,5", "2"}}, ';'},
        {"\"a;b\",c\n", {{"a;b", "c"}}, ','},
        {"", {}, ','},
    };
    for (const reading& r : readings) {
        store::csv_document d;
        store::csv_error e;
        // A failed parse ends the whole test here, because the expectations below would then
        // compare a document that was not fully read.
        ASSERT_TRUE(store::csv_parse(r.text, d, e)) << r.text << ": " << e.what;
        EXPECT_EQ(fields_of(d), r.fields) << r.text;
        EXPECT_EQ(d.separator, r.separator) << r.text;
    }
}

TEST(Csv, LinesAreCountedAcrossQuotedLineEndsAndBlankLines) {
    store::csv_document d;
    store::csv_error e;
    ASSERT_TRUE(store::csv_parse("h\r\n\r\n\"a\nb\"\nc\n", d, e));
    ASSERT_EQ(d.records.size(), 3u);
    EXPECT_EQ(d.records[0].line, 1);
    EXPECT_EQ(d.records[1].line, 3);
    EXPECT_EQ(d.records[2].line, 5);
}

TEST(Csv, FaultsOfTheTextNameTheirLineAndColumn) {
    struct fault {
        const char* text;
        int line, column;
        const char* what;
    } faults[] = {
        {"a,b\n1,\"2\n3\n", 2, 2, "a quoted field is not closed"},
        {"a,b\n1,2\"3\n", 2, 2, "a quote inside a field that is not quoted"},
        {"a,b\r\n\"1\"x,2\r\n", 2, 1, "text after the closing quote"},
    };
    for (const fault& f : faults) {
        store::csv_document d;
        store::csv_error e;
        EXPECT_FALSE(store::csv_parse(f.text, d, e)) << f.text;
        EXPECT_EQ(e.line, f.line) << f.text;
        EXPECT_EQ(e.column, f.column) << f.text;
        EXPECT_EQ(e.what, f.what) << f.text;
    }
}

TEST(Csv, CellsWrittenReadBackAsTheyWere) {
    // One cell for each reason to quote: the separator, a quote (doubled), a #, a blank at either
    // end, a semicolon. The plain, the empty and the accented cell are written bare.
    std::vector<std::string> cells{"plain",  "with, comma", "say \"hi\"", "# hash", " lead",
                                   "trail ", "semi;colon",  "",           "é"};
    std::string line = store::csv_line(cells);
    EXPECT_EQ(line, "plain,\"with, comma\",\"say \"\"hi\"\"\",\"# hash\",\" lead\",\"trail \",\"semi;colon\",,é\n");
    store::csv_document d;
    store::csv_error e;
    ASSERT_TRUE(store::csv_parse(line, d, e));
    // The cells must come back as a single row, blanks at the ends included.
    EXPECT_EQ(fields_of(d), rows{cells});
}

TEST(CsvTable, RowNamesAHeaderOfNumbersAndTheNoteLines) {
    // R's write.csv: row names under an empty first header, dropped from the header and the
    // data rows (not the notes), and the columns of a fault put back.
    store::csv_document d;
    store::csv_error e;
    ASSERT_TRUE(store::csv_parse("\"\",\"x\",\"y\"\n\"1\",1,2\n# note,3\n\"2\",4,z\n", d, e));
    ASSERT_TRUE(store::csv_row_names_drop(d));
    EXPECT_EQ(fields_of(d), (rows{{"x", "y"}, {"1", "2"}, {"# note", "3"}, {"4", "z"}}));
    store::csv_table t;
    ASSERT_TRUE(store::csv_table_of(d, t, e));
    store::csv_error fault{4, 2, "\"z\" is not a number"}, note_fault{3, 2, "on a note"};
    store::csv_error_in_file(t, fault);
    store::csv_error_in_file(t, note_fault);
    EXPECT_EQ(fault.column, 3);
    EXPECT_EQ(note_fault.column, 2);
    // No row names here: a first header with a name, one that is a blank rather than empty, and an
    // empty header that is the file's single column.
    for (const char* text : {"x,y\n1,2\n", "\" \",y\n1,2\n", "\"\"\n1\n"}) {
        ASSERT_TRUE(store::csv_parse(text, d, e));
        EXPECT_FALSE(store::csv_row_names_drop(d)) << text;
    }

    // A first row of numbers (and empty cells) is data, not a header; a quoted number is a name.
    for (const char* text : {"1,2\n3,4\n", "x;y\n1,5;\n", "\"1\",2\n3,4\n", "-0.5,\n1,2\n"}) {
        ASSERT_TRUE(store::csv_parse(text, d, e));
        // Serves these four texts alone: the two with a header of names are the ones that hold an
        // x or a quote.
        bool named = std::string(text).find_first_of("x\"") != std::string::npos;
        EXPECT_EQ(store::csv_table_of(d, t, e), named) << text;
        if (!named) {
            EXPECT_EQ(e.what, "the first row holds numbers only: the file has no header row of names");
        }
    }
    // The writing side of the two rules above: an empty first name goes out as a quoted blank, so
    // reading does not take its column for row names, and numbers go out quoted, so they read as
    // names.
    EXPECT_EQ(store::csv_header_line({"", "1", "2.5e3", "a b", "N,A"}), "\" \",\"1\",\"2.5e3\",a b,\"N,A\"\n");

    // Note lines go, a line of a quoted field that starts with # stays.
    EXPECT_EQ(store::csv_without_notes("a,\"b\n# c\"\n1,2\n# paired,no\n3,4\n# last,\"x\ny\"\n"),
              "a,\"b\n# c\"\n1,2\n3,4\n");
}

TEST(Cp437Text, NamesFitTheirFieldOrSayWhyNot) {
    // Ten characters and the closing NUL.
    char field[11];
    std::string message;
    ASSERT_TRUE(store::field_from_utf8("Café ±½", field, 10, message));
    // Seven characters, one byte each in code page 437, then three blanks to fill the ten; reading
    // the field back drops those blanks.
    EXPECT_EQ(std::string(field), "Caf\x82 \xF1\xAB   ");
    EXPECT_EQ(store::field_utf8(field), "Café ±½");
    ASSERT_TRUE(store::field_from_utf8("ABCDEFGHIJ", field, 10, message));
    EXPECT_EQ(std::string(field), "ABCDEFGHIJ");

    // The last two texts are not valid UTF-8: a lead byte with nothing after it, and the overlong
    // form of NUL. They get the same message as a character the code page lacks, and so does a
    // tab.
    struct refusal {
        std::string text, message;
    } refusals[] = {
        {"ABCDEFGHIJK", "\"ABCDEFGHIJK\" is longer than 10 characters"},
        {"日本", "\"日本\" has a character outside code page 437"},
        {"tab\there", "\"tab\there\" has a character outside code page 437"},
        {"bad\xC3", "\"bad\xC3\" has a character outside code page 437"},
        {"\xC0\x80", "\"\xC0\x80\" has a character outside code page 437"},
    };
    for (const refusal& r : refusals) {
        std::memset(field, 'z', sizeof field);
        EXPECT_FALSE(store::field_from_utf8(r.text, field, 10, message)) << r.text;
        EXPECT_EQ(message, r.message);
    }
}

}  // namespace
