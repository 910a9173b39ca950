// Queries on a named database: SQL lines, parameters, fetching, execution.
#include "backend_fixture.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

using namespace vorna::db;
using vorna::test::Column;

namespace {

// Gives each test a DS_ITEM table with three rows and a Database registered as "Data_Base". A
// query receives only a name as a string, so the Database has to exist and be attached to the
// fixture's handle before the query opens.
class QueryTest : public vorna::test::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the set-up would go on for a test that is not going to run.
        if (IsSkipped()) return;
        database = std::make_unique<Database>("Data_Base");
        database->attach(handle);
        createTable("DS_ITEM", {{"ID", Column::Number}, {"NOME", Column::Text}, {"VALOR", Column::Number},
                                {"DATA", Column::Date}, {"FOTO", Column::Blob}, {"OBS", Column::Memo}},
                    "ID");
        // The rows share out the special cases: row 1 has a time of day, row 2 a null VALOR and a
        // date at midnight, row 3 a null date, a negative number and a name whose quote and colon
        // must not be taken for SQL. OBS stays null in all three.
        addItem(1, "Brasil", 10.5, DateTime::fromParts(2024, 1, 31, 8, 30));
        addItem(2, "Chile", Value(), DateTime::fromParts(2024, 2, 1));
        addItem(3, "O'Higgins :x", -3, Value());
    }
    void TearDown() override {
        // The Database is attached to the base fixture's handle, so it is destroyed before the
        // base class tears down.
        database.reset();
        BackendFixture::TearDown();
    }

    // Binds by position: the parameters have empty names and stand in the order of :1 to :5. FOTO
    // gets the same three bytes in each row.
    void addItem(double id, const char* nome, Value valor, Value data) {
        connection->execute("INSERT INTO DS_ITEM (ID, NOME, VALOR, DATA, FOTO) VALUES (:1, :2, :3, :4, :5)",
                            {{"", Value(id)}, {"", Value(nome)}, {"", valor}, {"", data}, {"", Value(Bytes{1, 2, 3})}});
    }

    std::vector<double> ids(Query& q) {
        std::vector<double> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.fieldByName("ID").asFloat());
        return out;
    }

    std::unique_ptr<Database> database;
};

TEST_P(QueryTest, OpensEveryRowWithTheColumnsTypes) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT ID, NOME, VALOR, DATA, FOTO, NVL(VALOR, 0) V0, DECODE(ID, 1, 'um', 'outro') EXTENSO");
    q.sql().add("  FROM DS_ITEM ORDER BY ID");
    q.open();
    ASSERT_EQ(q.fieldCount(), 7);
    // The last two columns are expressions without a declared column type: NVL over a number must
    // still come out as Float, and DECODE with text results as Text.
    const FieldType expected[] = {FieldType::Float, FieldType::Text,  FieldType::Float, FieldType::DateTime,
                                  FieldType::Blob,  FieldType::Float, FieldType::Text};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(q.field(i).dataType(), expected[i]) << q.field(i).fieldName();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.fieldByName("nome").asString(), "Brasil");
    EXPECT_EQ(q.fieldByName("VALOR").asFloat(), 10.5);
    EXPECT_EQ(q.fieldByName("DATA").text(), "31/01/2024 08:30:00");
    EXPECT_EQ(q.fieldByName("FOTO").asBytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(q.fieldByName("EXTENSO").asString(), "um");
    q.next();
    EXPECT_TRUE(q.fieldByName("VALOR").isNull());
    EXPECT_EQ(q.fieldByName("V0").asFloat(), 0);
    // At midnight the text leaves out the time, while row 1 shows 08:30:00. The day comes first,
    // so this is 1 February.
    EXPECT_EQ(q.fieldByName("DATA").text(), "01/02/2024");
    q.next();
    EXPECT_EQ(q.fieldByName("NOME").asString(), "O'Higgins :x");
    EXPECT_TRUE(q.fieldByName("DATA").isNull());
}

TEST_P(QueryTest, RepeatedColumnNamesGetASuffix) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT ID, ID, ID FROM DS_ITEM");
    q.open();
    ASSERT_EQ(q.fieldCount(), 3);
    EXPECT_EQ(q.field(1).fieldName(), "ID_1");
    EXPECT_EQ(q.field(2).fieldName(), "ID_2");
}

TEST_P(QueryTest, LinesAreSentJoinedByLineBreaksSoMarkersAndAppendedLinesWork) {
    Query q("MainTable", "Data_Base");
    q.sql().add("SELECT ID, NOME FROM DS_ITEM -- the whole list");
    q.sql().add("/* Clausula WHERE */");
    q.sql().add("WHERE ID >= :MINIMO");
    q.sql().add("/* Clausula ORDER BY */");
    q.sql().add("ORDER BY \"NOME\" DESC");
    // The first line ends in a -- comment, so the line break is what keeps the following lines
    // from being swallowed by it. No break follows the last line.
    EXPECT_EQ(q.sql().text(),
              "SELECT ID, NOME FROM DS_ITEM -- the whole list\n/* Clausula WHERE */\nWHERE ID >= :MINIMO\n"
              "/* Clausula ORDER BY */\nORDER BY \"NOME\" DESC");
    q.paramByName("MINIMO").setAsFloat(2);
    q.open();
    EXPECT_EQ(ids(q), (std::vector<double>{3, 2}));

    // a title click: drop from the last ORDER BY marker, append the new ordering
    auto marker = q.sql().indexOfLastContaining("/* Clausula ORDER BY */");
    ASSERT_TRUE(marker);
    q.sql().truncate(*marker);
    EXPECT_FALSE(q.active()) << "changing the SQL closes the query";
    q.sql().add("/* Clausula ORDER BY */");
    q.sql().add("ORDER BY \"ID\"");
    // The marker :MINIMO is in a line that was kept, so its value outlives the change of SQL. The
    // lookup ignores case.
    EXPECT_EQ(q.paramByName("minimo").asFloat(), 2) << "the parameter kept its value";
    q.open();
    EXPECT_EQ(ids(q), (std::vector<double>{2, 3}));
}

TEST_P(QueryTest, ParametersComeFromTheMarkersInOrderOfFirstUse) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT ID FROM DS_ITEM /* :not_this */ WHERE NOME = :nome OR ID = :1 -- :nor_this");
    q.sql().add("   OR NOME = ':neither' OR ID = :Id OR NOME = :NOME OR \":quoted\" = 'x' ORDER BY ID");
    auto& params = q.params();
    // The markers that count are :nome, :1, :Id and :NOME, and the last repeats the first in
    // another case, which leaves three. Those in comments, in the literal and in the quoted name
    // are plain text. A parameter keeps the spelling of its first use.
    ASSERT_EQ(params.count(), 3u);
    EXPECT_EQ(params[0].name(), "nome");
    EXPECT_EQ(params[1].name(), "1");
    EXPECT_EQ(params[2].name(), "Id");
    EXPECT_EQ(&q.paramByName("NOME"), &params[0]);
    EXPECT_EQ(params.findParam("other"), nullptr);
    EXPECT_THROW(q.paramByName("other"), DbError);
}

TEST_P(QueryTest, ParametersBindWithTheirDeclaredTypes) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT ID FROM DS_ITEM WHERE ID = :ID OR NOME = :NOME OR VALOR = :VALOR ORDER BY ID");
    q.paramByName("ID").setDataType(FieldType::Float);
    q.paramByName("ID").setValue(Value("1"));  // text converted to the declared number
    q.paramByName("NOME").setAsString("Chile");
    q.paramByName("VALOR").clear();  // null stays null and matches nothing
    q.open();
    // Row 1 matches by ID and row 2 by name. Row 2 also has a null VALOR, but a comparison with
    // null is not true in SQL, so the third condition adds nothing.
    EXPECT_EQ(ids(q), (std::vector<double>{1, 2}));

    q.close();
    q.paramByName("NOME").setAsString("");  // the empty text is null
    q.open();
    EXPECT_EQ(ids(q), (std::vector<double>{1}));
}

TEST_P(QueryTest, AParameterNeverGivenAValueFails) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT ID FROM DS_ITEM WHERE ID = :ID");
    // A try block instead of EXPECT_THROW, because the message is checked too: it must carry
    // Oracle's code for an unbound variable whichever backend runs.
    try {
        q.open();
        FAIL() << "opened with an unbound parameter";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01008"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(q.active());
}

TEST_P(QueryTest, ExecSqlRunsStatementsAndBlocks) {
    Query q("qry", "Data_Base");
    q.sql().add("UPDATE DS_ITEM SET VALOR = :VALOR WHERE ID >= :ID");
    q.paramByName("VALOR").setAsFloat(7);
    q.paramByName("ID").setAsFloat(2);
    q.execSQL();
    EXPECT_EQ(q.rowsAffected(), 2);
    // Row 1 keeps 10.5 and rows 2 and 3 now hold 7 each: 10.5 + 7 + 7 = 24.5.
    EXPECT_EQ(scalar("SELECT SUM(VALOR) FROM DS_ITEM"), 24.5);

    // Replaces the UPDATE as a whole. The semicolons belong to the block, which runs through one
    // execSQL call with its :ID bound to 3.
    q.sql().setText("BEGIN\n  DELETE FROM DS_ITEM WHERE ID = :ID;\nEND;");
    q.paramByName("ID").setAsFloat(3);
    q.execSQL();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DS_ITEM"), 2);
}

TEST_P(QueryTest, OpeningAStatementWithoutRowsOrWithoutTextFails) {
    Query q("qry", "Data_Base");
    EXPECT_THROW(q.open(), DbError);
    q.sql().add("/* only a comment */");
    EXPECT_THROW(q.open(), DbError);
    // The condition is false, so the table would stay as it is even if the statement ran before
    // open finds that it returns no rows.
    q.sql().setText("UPDATE DS_ITEM SET VALOR = 1 WHERE 1 = 0");
    EXPECT_THROW(q.open(), DbError);
    EXPECT_FALSE(q.active());
}

TEST_P(QueryTest, TheDatabaseIsFoundByNameWithoutRegardToCase) {
    Query q("qry", "data_base");
    q.sql().add("SELECT COUNT(*) N FROM DS_ITEM");
    q.open();
    EXPECT_EQ(q.fieldByName("N").asFloat(), 3);
    EXPECT_EQ(database->dataSets().size(), 1u);
    q.close();
    EXPECT_TRUE(database->dataSets().empty());

    // An unknown database name goes unnoticed until open. The message starts with the query's own
    // name and repeats the database name as it was given.
    Query other("other", "Other_Base");
    other.sql().add("SELECT 1 FROM DUAL");
    try {
        other.open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "other: Banco de dados desconhecido: Other_Base");
    }
}

TEST_P(QueryTest, WithoutCachedUpdatesOrUpdateObjectRowsCannotChange) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT * FROM DS_ITEM");
    q.open();
    EXPECT_THROW(q.edit(), DbError);
    EXPECT_THROW(q.append(), DbError);
    EXPECT_THROW(q.deleteRecord(), DbError);
    EXPECT_EQ(q.state(), DataSetState::Browse);
}

TEST_P(QueryTest, FieldsSurviveAReopenWithTheirSettings) {
    Query q("qry", "Data_Base");
    q.sql().add("SELECT ID, VALOR FROM DS_ITEM ORDER BY ID");
    q.open();
    // This pointer is held across close and open: reopening must reuse the same Field object, or
    // the pointer would dangle and the display format would be lost.
    Field* valor = &q.fieldByName("VALOR");
    valor->setDisplayFormat("0.00");
    q.close();
    q.open();
    EXPECT_EQ(&q.fieldByName("VALOR"), valor);
    // The value 10.5 through the format 0.00, written with a decimal comma.
    EXPECT_EQ(valor->text(), "10,50");
}

TEST_P(QueryTest, FetchedRowsReadBackEveryNumberWidthAndTextLength) {
    // More than 8 number columns, so values are found past the stored offsets;
    // numbers at each width's edges, texts at the short/long length boundary.
    const std::vector<Value> numbers = {Value(),         Value(0.0),         Value(1.0),           Value(-1.0),
                                        Value(127.0),    Value(-128.0),      Value(128.0),         Value(-129.0),
                                        Value(32767.0),  Value(-32768.0),    Value(40000.0),       Value(-2147483648.0),
                                        Value(2147483647.0), Value(2147483648.0), Value(4294967296.0), Value(0.1),
                                        Value(-3.25),    Value(1234.567)};
    const std::vector<Value> texts = {Value(), Value("a"), Value("Procedência Ação"), Value(std::string(254, 'x')),
                                      Value(std::string(255, 'y')), Value(std::string(300, 'z'))};
    constexpr int kNumbers = 10;
    std::vector<std::pair<std::string, Column>> columns = {{"ID", Column::Number}};
    std::string insert = "INSERT INTO DS_LARGO VALUES (:1";
    for (int j = 0; j < kNumbers; ++j) {
        columns.push_back({"N" + std::to_string(j), Column::Number});
        insert += ", :" + std::to_string(j + 2);
    }
    columns.push_back({"T0", Column::Text});
    columns.push_back({"T1", Column::Text});
    insert += ", :" + std::to_string(kNumbers + 2) + ", :" + std::to_string(kNumbers + 3) + ")";
    createTable("DS_LARGO", columns, "ID");

    const int rows = static_cast<int>(numbers.size());
    // Supplies both the value to insert and the value to expect. Adding row and column shifts the
    // list by one from column to column, and with 18 rows for 18 numbers each number column meets
    // every value once. Row 0, column 1 is numbers[1], which is 0.0; row 17, column 1 wraps round
    // to numbers[0], the null.
    auto expected = [&](int row, int column) -> Value {
        if (column == 0) return Value(double(row));
        if (column <= kNumbers) return numbers[static_cast<std::size_t>(row + column) % numbers.size()];
        return texts[static_cast<std::size_t>(row + column) % texts.size()];
    };
    for (int row = 0; row < rows; ++row) {
        Params params;
        for (std::size_t c = 0; c < columns.size(); ++c) params.push_back({"", expected(row, static_cast<int>(c))});
        connection->execute(insert, params);
    }

    Query q("qry", "Data_Base");
    q.sql().add("SELECT * FROM DS_LARGO ORDER BY ID");
    q.open();
    ASSERT_EQ(q.recordCount(), rows);
    int row = 0;
    for (q.first(); !q.eof(); q.next(), ++row) {
        // last column first, so a field is read before the ones it follows
        for (int c = q.fieldCount() - 1; c >= 0; --c) {
            const Value want = expected(row, c);
            EXPECT_EQ(q.field(c).value(), want) << "row " << row << ", " << q.field(c).fieldName();
            EXPECT_EQ(q.field(c).isNull(), want.isNull()) << "row " << row << ", " << q.field(c).fieldName();
            if (c > 0 && c <= kNumbers && !want.isNull())
                EXPECT_EQ(q.field(c).asFloat(), want.asFloat()) << "row " << row << ", " << q.field(c).fieldName();
        }
    }
    EXPECT_EQ(row, rows);
}

VORNA_INSTANTIATE_BACKENDS(QueryTest);

}  // namespace
