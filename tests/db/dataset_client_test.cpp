// The in-memory dataset: packed rows, states, navigation, fields, events and
// the links of controls (no database involved).
#include "platform/db/abort.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/data_link.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorna::db;

namespace {

// cdsDestinoProcedencia-like list with a memo and a blob.
void defineOrigins(ClientDataSet& cds) {
    // The order matters: the tests also reach these fields by index, with 0 for the id, 2 for the
    // sigla and 3 for the memo.
    cds.addFieldDef("ID_DESTINO_PROCEDENCIA", FieldType::Float);
    cds.addFieldDef("PERMITIR", FieldType::Integer);
    cds.addFieldDef("SIGLA_PROCEDENCIA", FieldType::Text, 80);
    cds.addFieldDef("OBSERVACAO", FieldType::Memo);
    cds.addFieldDef("FOTO", FieldType::Blob);
    cds.addFieldDef("DATA", FieldType::DateTime);
}

// Fills the id and the sigla and leaves the other four fields null. The new row is the current one
// afterwards.
void addOrigin(ClientDataSet& cds, double id, const char* sigla) {
    cds.append();
    cds.fieldByName("ID_DESTINO_PROCEDENCIA").setAsFloat(id);
    cds.fieldByName("SIGLA_PROCEDENCIA").setAsString(sigla);
    cds.post();
}

std::vector<double> ids(DataSet& ds) {
    std::vector<double> out;
    // Reads column 0 by row index, so the current row does not move and a test can check its
    // position afterwards.
    for (int row = 0; row < ds.rowCount(); ++row) out.push_back(ds.valueAt(row, 0).asFloat());
    return out;
}

// Returns the message of a DbError, or a fixed text when nothing was thrown, so that a missing
// error shows up as a plain text mismatch. An exception of another type passes through to the
// test.
std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const DbError& e) {
        return e.what();
    }
    return "(no error)";
}

// Stands in for a control: it writes down each notification in the order it arrives, and can hold
// typed text that it hands over when the dataset asks for it.
class Recorder : public DataLink {
public:
    std::vector<std::string> events;

protected:
    void activeChanged() override { events.push_back("active"); }
    void dataSetChanged() override { events.push_back("changed"); }
    void dataSetScrolled(int distance) override { events.push_back("scrolled " + std::to_string(distance)); }
    // A null field is written down as "record " with no name after it.
    void recordChanged(Field* field) override { events.push_back("record " + (field ? field->fieldName() : "")); }
    void stateChanged() override { events.push_back("state"); }
    void updateData() override {
        events.push_back("update");
        // With nothing typed the request is recorded and no field is touched, so the row does not
        // become modified.
        if (pendingText.empty()) return;
        dataSet()->fieldByName("SIGLA_PROCEDENCIA").setAsString(pendingText);
        // Cleared once it is written, so a later request does not write the same text again.
        pendingText.clear();
    }

public:
    std::string pendingText;  // what the "control" holds and has not written yet
};

// ------------------------------------------------------------------ packed rows

TEST(ClientDataSetStore, ValuesOfEveryTypeReadBackUnchanged) {
    // More than 8 columns of each kind, so values are found past the stored
    // offsets; long values push rows beyond 255 bytes and beyond 64 KiB.
    const std::vector<Value> numbers = {Value(), Value(0.0), Value(1.0), Value(-1.0), Value(127.0), Value(-129.0),
                                        Value(40000.0), Value(-2147483648.0), Value(4294967296.0), Value(0.1),
                                        Value(1e300), Value(-3.25)};
    // The last number is 2^53 + 1, which a double cannot hold. Had it passed through one on its
    // way into the row or back, it would return as 9007199254740992.
    const std::vector<Value> integers = {Value(), Value(std::int64_t{0}), Value(std::int64_t{-7}),
                                         Value(std::int64_t{70000}), Value(std::int64_t{9007199254740993})};
    // Lengths 254 and 255 lie at the upper end of what one byte can count, and 70000 is beyond the
    // 65535 of two bytes.
    const std::vector<Value> texts = {Value(), Value("a"), Value("Procedência Ação"), Value(std::string(254, 'x')),
                                      Value(std::string(255, 'y')), Value(std::string(70000, 'z'))};
    const std::vector<Value> dates = {Value(), Value(DateTime::fromParts(2024, 12, 31)),
                                      Value(DateTime::fromParts(1899, 12, 30, 0, 0, 1)),
                                      Value(DateTime::fromParts(2025, 2, 28, 23, 59, 59))};
    const std::vector<Value> blobs = {Value(), Value(Bytes{0, 1, 255}), Value(Bytes(300, 7))};

    ClientDataSet cds;
    // One more than the eight columns of a kind mentioned above.
    constexpr int kEach = 9;
    // Each turn adds six fields, so group i starts at index i * 6. The write and read loops below
    // depend on this order.
    for (int i = 0; i < kEach; ++i) {
        cds.addFieldDef("N" + std::to_string(i), FieldType::Float);
        cds.addFieldDef("I" + std::to_string(i), FieldType::Integer);
        cds.addFieldDef("T" + std::to_string(i), FieldType::Text);
        cds.addFieldDef("D" + std::to_string(i), FieldType::DateTime);
        cds.addFieldDef("B" + std::to_string(i), FieldType::Blob);
        cds.addFieldDef("M" + std::to_string(i), FieldType::Memo);
    }
    cds.createDataSet();
    // Picks a value from the row and column alone, so the read loop can work out again what the
    // write loop stored. Row 1, column 2 gives 7 + 6 = 13: index 1 of the twelve numbers, which is
    // 0.0, and index 3 of the five integers, which is 70000.
    auto pick = [](const std::vector<Value>& from, int row, int col) { return from[(row * 7 + col * 3) % from.size()]; };
    const int rows = 40;
    for (int row = 0; row < rows; ++row) {
        cds.append();
        for (int i = 0; i < kEach; ++i) {
            cds.field(i * 6 + 0).setValue(pick(numbers, row, i));
            cds.field(i * 6 + 1).setValue(pick(integers, row, i));
            cds.field(i * 6 + 2).setValue(pick(texts, row, i));
            cds.field(i * 6 + 3).setValue(pick(dates, row, i));
            cds.field(i * 6 + 4).setValue(pick(blobs, row, i));
            // The memo takes its text from the next row's pick. That shifts the index by 7, or by
            // 1 among six texts, so the text and memo columns of a group hold different values and
            // a mix-up between them would show.
            cds.field(i * 6 + 5).setValue(pick(texts, row + 1, i));
        }
        cds.post();
    }
    // Stops the test here on a wrong count, since the comparisons below would then be made against
    // the wrong rows.
    ASSERT_EQ(cds.recordCount(), rows);
    cds.first();
    for (int row = 0; row < rows; ++row, cds.next()) {
        for (int i = 0; i < kEach; ++i) {
            SCOPED_TRACE("row " + std::to_string(row) + " group " + std::to_string(i));
            EXPECT_EQ(cds.field(i * 6 + 0).value(), pick(numbers, row, i));
            EXPECT_EQ(cds.field(i * 6 + 1).value(), pick(integers, row, i));
            EXPECT_EQ(cds.field(i * 6 + 2).value(), pick(texts, row, i));
            EXPECT_EQ(cds.field(i * 6 + 3).value(), pick(dates, row, i));
            EXPECT_EQ(cds.field(i * 6 + 4).value(), pick(blobs, row, i));
            EXPECT_EQ(cds.field(i * 6 + 5).value(), pick(texts, row + 1, i));
            EXPECT_EQ(cds.field(i * 6 + 0).asFloat(), pick(numbers, row, i).asFloat());
        }
    }
    // The fortieth next() tries to move past the last row, and that is what sets eof.
    EXPECT_TRUE(cds.eof());
}

TEST(ClientDataSetStore, EmptyTextIsNullAndValuesTakeTheFieldType) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    cds.append();
    // The empty text is stored as null, as the check after the post shows.
    cds.fieldByName("SIGLA_PROCEDENCIA").setAsString("");
    // Each of these values arrives in another type than the field's and is converted: "12,5", with
    // a decimal comma, becomes the number 12.5, and 1.0 becomes the integer 1.
    cds.fieldByName("ID_DESTINO_PROCEDENCIA").setValue(Value("12,5"));
    cds.fieldByName("PERMITIR").setValue(Value(1.0));
    cds.fieldByName("DATA").setValue(Value("2024-02-29 10:20:30"));
    cds.post();
    EXPECT_TRUE(cds.fieldByName("SIGLA_PROCEDENCIA").isNull());
    EXPECT_EQ(cds.fieldByName("ID_DESTINO_PROCEDENCIA").value(), Value(12.5));
    EXPECT_EQ(cds.fieldByName("PERMITIR").value(), Value(std::int64_t{1}));
    EXPECT_EQ(cds.fieldByName("DATA").asDateTime(), DateTime::fromParts(2024, 2, 29, 10, 20, 30));
    // Writing needs the edit state; without this call the error would be about the state and not
    // about the value.
    cds.edit();
    EXPECT_EQ(errorOf([&] { cds.fieldByName("ID_DESTINO_PROCEDENCIA").setValue(Value("abc")); }),
              "'abc' não é um valor de ponto flutuante válido");
}

// ------------------------------------------------------------------ states and navigation

TEST(ClientDataSetStates, NavigationSetsEofAndBofLikeTheGridsExpect) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    EXPECT_EQ(cds.state(), DataSetState::Browse);
    // An empty dataset is at its beginning and its end at once, and has the record number 0.
    EXPECT_TRUE(cds.eof() && cds.bof() && cds.isEmpty());
    EXPECT_EQ(cds.recNo(), 0);
    for (int i = 1; i <= 3; ++i) addOrigin(cds, i, "S");

    cds.first();
    EXPECT_TRUE(cds.bof());
    EXPECT_FALSE(cds.eof());
    cds.next();
    cds.next();
    EXPECT_EQ(cds.recNo(), 3);
    EXPECT_FALSE(cds.eof()) << "on the last row eof is false until a move past it";
    cds.next();
    EXPECT_TRUE(cds.eof());
    // A move past the end sets eof but leaves the cursor on row 3, so the prior() that follows
    // goes to row 2.
    EXPECT_EQ(cds.recNo(), 3);
    cds.prior();
    EXPECT_EQ(cds.recNo(), 2);
    EXPECT_FALSE(cds.eof() || cds.bof());
    cds.last();
    // last() sets eof directly, unlike arriving at the same row through next().
    EXPECT_TRUE(cds.eof());
    // Record numbers count from 1, while currentRow and valueAt count from 0.
    cds.setRecNo(1);
    EXPECT_EQ(cds.fieldByName("ID_DESTINO_PROCEDENCIA").asFloat(), 1);

    double sum = 0;
    // The usual loop over a dataset. It includes the last row because eof is still false there: 1
    // + 2 + 3 = 6.
    for (cds.first(); !cds.eof(); cds.next()) sum += cds.fieldByName("ID_DESTINO_PROCEDENCIA").asFloat();
    EXPECT_EQ(sum, 6);
}

// Checks both positions from a current row where insert and append would give different results.
TEST(ClientDataSetStates, InsertGoesBeforeTheCurrentRowAppendAfterTheLast) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    addOrigin(cds, 2, "B");
    cds.first();
    cds.next();
    cds.insert();
    EXPECT_EQ(cds.state(), DataSetState::Insert);
    EXPECT_EQ(cds.recordCount(), 2) << "an unposted row is not counted";
    EXPECT_EQ(cds.rowCount(), 3) << "but grids show it";
    // Index 1 is the place of B, which the new row has pushed down to index 2.
    EXPECT_EQ(cds.currentRow(), 1);
    cds.fieldByName("ID_DESTINO_PROCEDENCIA").setAsFloat(9);
    cds.post();
    EXPECT_EQ(ids(cds), (std::vector<double>{1, 9, 2}));
    // Starts from the first row to show that append goes to the end wherever the cursor is.
    cds.first();
    cds.append();
    cds.fieldByName("ID_DESTINO_PROCEDENCIA").setAsFloat(10);
    cds.post();
    EXPECT_EQ(ids(cds), (std::vector<double>{1, 9, 2, 10}));
    EXPECT_EQ(cds.recNo(), 4);
}

// Covers both kinds of cancel: an edit gets its old values back, and a new row disappears.
TEST(ClientDataSetStates, CancelRestoresTheRowAndThePosition) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    addOrigin(cds, 2, "B");
    cds.first();
    cds.edit();
    cds.fieldByName("SIGLA_PROCEDENCIA").setAsString("changed");
    // During the edit the field holds the new text and oldValue the one from before it.
    EXPECT_EQ(cds.fieldByName("SIGLA_PROCEDENCIA").oldValue(), Value("A"));
    cds.cancel();
    EXPECT_EQ(cds.fieldByName("SIGLA_PROCEDENCIA").asString(), "A");

    cds.last();
    // The new row takes the place of row 2. Cancelling it must bring the cursor back to that row
    // and not leave it on row 1.
    cds.insert();
    cds.cancel();
    EXPECT_EQ(ids(cds), (std::vector<double>{1, 2}));
    EXPECT_EQ(cds.recNo(), 2);
    EXPECT_EQ(cds.state(), DataSetState::Browse);
}

// Leaving a row ends its edit. What happens to the row depends on whether a field was written.
TEST(ClientDataSetStates, MovingAwayPostsAModifiedRowAndDropsAnUntouchedNewOne) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    cds.append();
    cds.first();
    EXPECT_EQ(cds.recordCount(), 1) << "nothing was typed: the new row goes away";

    cds.edit();
    cds.fieldByName("SIGLA_PROCEDENCIA").setAsString("Z");
    // With a single row there is nowhere to go, yet the call still posts the edit.
    cds.last();
    EXPECT_EQ(cds.state(), DataSetState::Browse);
    EXPECT_EQ(cds.fieldByName("SIGLA_PROCEDENCIA").asString(), "Z");
}

TEST(ClientDataSetStates, DeleteKeepsThePositionAndEditOnAnEmptyDataSetInserts) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    for (int i = 1; i <= 3; ++i) addOrigin(cds, i, "S");
    cds.setRecNo(2);
    cds.deleteRecord();
    EXPECT_EQ(ids(cds), (std::vector<double>{1, 3}));
    // The cursor stays at the same place, where the row with id 3 has moved up.
    EXPECT_EQ(cds.fieldByName("ID_DESTINO_PROCEDENCIA").asFloat(), 3);
    cds.deleteRecord();
    EXPECT_EQ(cds.fieldByName("ID_DESTINO_PROCEDENCIA").asFloat(), 1) << "deleting the last row moves to the new last";
    // The loop below has no next(), because a delete already brings the following row under the
    // cursor. It ends because deleting the last row left sets eof.
    cds.first();
    while (!cds.eof()) cds.deleteRecord();
    EXPECT_TRUE(cds.isEmpty());
    // Reading a field with no current row gives null and no error, whereas a delete in the same
    // situation is refused.
    EXPECT_TRUE(cds.fieldByName("ID_DESTINO_PROCEDENCIA").isNull());
    EXPECT_EQ(errorOf([&] { cds.deleteRecord(); }),
              "Não é possível executar esta operação em um conjunto de dados vazio");
    // There is no row to edit, so the call starts a new one.
    cds.edit();
    EXPECT_EQ(cds.state(), DataSetState::Insert);
}

TEST(ClientDataSetStates, EmptyDataSetRemovesTheRowsAndKeepsItOpen) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    // Leaves a new row unposted; emptyDataSet has to discard it too and return to the browse
    // state.
    cds.append();
    cds.emptyDataSet();
    EXPECT_TRUE(cds.active());
    EXPECT_EQ(cds.state(), DataSetState::Browse);
    EXPECT_EQ(cds.rowCount(), 0);
    addOrigin(cds, 2, "B");
    EXPECT_EQ(ids(cds), (std::vector<double>{2}));
    cds.close();
    // Reading a value from a closed dataset is an error, unlike reading from an empty open one.
    EXPECT_EQ(errorOf([&] { cds.fieldByName("PERMITIR").value(); }),
              "Não é possível executar esta operação em um conjunto de dados fechado");
    cds.open();
    EXPECT_TRUE(cds.isEmpty()) << "an in-memory dataset starts empty again";
}

// ------------------------------------------------------------------ fields

TEST(ClientDataSetFields, LookupIgnoresCaseAndUnknownNamesAreReported) {
    ClientDataSet cds("cdsDestinoProcedencia");
    defineOrigins(cds);
    cds.createDataSet();
    // Compares addresses: both spellings must lead to the same field object, not to equal copies.
    EXPECT_EQ(&cds.fieldByName("permitir"), &cds.fieldByName("PERMITIR"));
    EXPECT_EQ(cds.findField("Sigla_Procedencia"), &cds.field(2));
    EXPECT_EQ(cds.findField("NOPE"), nullptr);
    // The message starts with the dataset's name, which is why this dataset is given one.
    EXPECT_EQ(errorOf([&] { cds.fieldByName("NOPE"); }), "cdsDestinoProcedencia: Campo 'NOPE' não encontrado");
    EXPECT_EQ(cds.field(3).dataType(), FieldType::Memo);
    EXPECT_EQ(cds.field(2).size(), 80);
}

// Goes through the three checks one by one. The edit state and the read-only flag are checked when
// a field is written, a missing required value when the row is posted.
TEST(ClientDataSetFields, WritesNeedEditStateAWritableFieldAndRequiredValues) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    // The reference is kept across the edit and cancel below, so the dataset must not replace its
    // field objects in between.
    Field& sigla = cds.fieldByName("SIGLA_PROCEDENCIA");
    EXPECT_EQ(errorOf([&] { sigla.setAsString("x"); }), "O conjunto de dados não está em modo de edição ou inclusão");

    sigla.setReadOnly(true);
    // The dataset itself can be edited; the refusal comes from the one field that is read-only.
    cds.edit();
    EXPECT_EQ(errorOf([&] { sigla.setAsString("x"); }), "O campo 'SIGLA_PROCEDENCIA' não pode ser modificado");
    cds.cancel();
    sigla.setReadOnly(false);

    // The row already stored has a null here and is left as it is. The check applies to the row
    // being posted.
    cds.fieldByName("PERMITIR").setRequired(true);
    cds.append();
    EXPECT_EQ(errorOf([&] { cds.post(); }), "O campo 'PERMITIR' deve ter um valor");
    EXPECT_EQ(cds.state(), DataSetState::Insert);
    // Zero is a value, so it meets the requirement. The failed post kept the row open, and the
    // second one finishes it.
    cds.fieldByName("PERMITIR").setAsInteger(0);
    cds.post();
    EXPECT_EQ(cds.recordCount(), 2);
}

TEST(ClientDataSetFields, MemoAndBlobKnowWhetherTheCurrentEditChangedThem) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    // The memo is filled and posted first, so that the edit below starts from stored content.
    cds.append();
    cds.fieldByName("OBSERVACAO").setAsString("texto");
    cds.post();

    Field& memo = cds.fieldByName("OBSERVACAO");
    Field& blob = cds.fieldByName("FOTO");
    cds.edit();
    EXPECT_FALSE(memo.modified());
    // The new content is compared with the old: the same text written again leaves the flag unset.
    memo.setAsString("texto");
    EXPECT_FALSE(memo.modified()) << "writing the same content changes nothing";
    memo.setAsString("outro");
    EXPECT_TRUE(memo.modified());
    EXPECT_FALSE(blob.modified());
    blob.setAsBytes(Bytes{1, 2});
    EXPECT_TRUE(blob.modified());
    EXPECT_FALSE(cds.fieldByName("SIGLA_PROCEDENCIA").modified()) << "only large objects carry the flag";
    cds.post();
    // The flag belongs to the current edit and is cleared when the row is posted.
    EXPECT_FALSE(memo.modified());
    EXPECT_EQ(memo.asString(), "outro");
}

TEST(ClientDataSetFields, TextUsesTheDisplayFormatAndSetTextParsesByType) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    cds.append();
    Field& id = cds.fieldByName("ID_DESTINO_PROCEDENCIA");
    Field& date = cds.fieldByName("DATA");
    // setText reads input in the local form, with a decimal comma and the day before the month.
    id.setText("1234,5");
    date.setText("31/12/2024 08:05");
    cds.post();
    EXPECT_EQ(id.text(), "1234,5");
    id.setDisplayFormat("#,##0.00");
    // The display format adds the thousands point and the second decimal to text(). editText
    // ignores the format and gives back what can be typed in again.
    EXPECT_EQ(id.text(), "1.234,50");
    EXPECT_EQ(id.editText(), "1234,5");
    // The time was entered without seconds and is shown with them.
    EXPECT_EQ(date.text(), "31/12/2024 08:05:00");
    // asString uses a decimal point, unlike the text shown to the user.
    EXPECT_EQ(id.asString(), "1234.5");
    cds.edit();
    // The form is right but February has no day 31, so the date is checked against the calendar.
    EXPECT_EQ(errorOf([&] { date.setText("31/02/2024"); }), "'31/02/2024' não é uma data e hora válida");
    // Empty input clears the field and is not reported as an invalid date.
    date.setText("");
    EXPECT_TRUE(date.isNull());
    EXPECT_EQ(date.text(), "");
}

// ------------------------------------------------------------------ locate

TEST(ClientDataSetLocate, FindsByValueOfAnyFormAndStaysPutWhenNothingMatches) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 10, "Brasil");
    addOrigin(cds, 20, "Chile");
    addOrigin(cds, 30, "China");
    // In the options the first flag ignores case and the second accepts a partial match. "Chi"
    // fits both Chile and China and finds Chile, the earlier row; "Chin" fits China alone.
    struct Case {
        const char* field;
        Value value;
        LocateOptions options;
        double expectedId;  // 0: not found
    } cases[] = {
        {"ID_DESTINO_PROCEDENCIA", Value(20.0), {}, 20},
        {"id_destino_procedencia", Value("30"), {}, 30},
        {"SIGLA_PROCEDENCIA", Value("chile"), {}, 0},
        {"SIGLA_PROCEDENCIA", Value("chile"), {true, false}, 20},
        {"SIGLA_PROCEDENCIA", Value("Chi"), {false, true}, 20},
        {"SIGLA_PROCEDENCIA", Value("Chin"), {false, true}, 30},
        {"ID_DESTINO_PROCEDENCIA", Value(99.0), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.asString());
        // Each case starts on the row with id 10, which none of them expects to find. Being on 10
        // afterwards therefore means that the cursor did not move.
        cds.first();
        bool found = cds.locate(c.field, c.value, c.options);
        EXPECT_EQ(found, c.expectedId != 0);
        EXPECT_EQ(cds.fieldByName("ID_DESTINO_PROCEDENCIA").asFloat(), found ? c.expectedId : 10);
    }
}

// ------------------------------------------------------------------ events

TEST(ClientDataSetEvents, RunInOrderAndAreReplacedWhenBoundAgain) {
    ClientDataSet cds;
    defineOrigins(cds);
    std::vector<std::string> log;
    // The log is captured by reference and the name by value, because the lambda is called long
    // after bind has returned. Assigning to the handler replaces the one that was there.
    auto bind = [&](DataSet::Handler& h, const char* name) { h = [&log, name](DataSet&) { log.push_back(name); }; };
    bind(cds.beforeOpen, "beforeOpen");
    bind(cds.afterOpen, "afterOpen");
    bind(cds.beforeInsert, "beforeInsert");
    bind(cds.onNewRecord, "onNewRecord");
    bind(cds.afterInsert, "afterInsert");
    bind(cds.beforePost, "beforePost");
    bind(cds.afterPost, "afterPost");
    bind(cds.beforeEdit, "beforeEdit");
    bind(cds.afterEdit, "afterEdit");
    bind(cds.beforeCancel, "beforeCancel");
    bind(cds.afterCancel, "afterCancel");
    bind(cds.beforeDelete, "beforeDelete");
    bind(cds.afterDelete, "afterDelete");
    bind(cds.afterScroll, "afterScroll");
    // Creating the dataset also opens it, so the handlers are bound before this call to catch the
    // open events.
    cds.createDataSet();
    cds.append();
    // An explicit post stores the row even though no field was written; moving away would have
    // dropped it.
    cds.post();
    cds.edit();
    cds.cancel();
    cds.deleteRecord();
    // afterScroll follows the insert and the delete, where the current row changes, and not the
    // post, the edit or the cancel. onNewRecord runs between beforeInsert and afterInsert.
    EXPECT_EQ(log, (std::vector<std::string>{"beforeOpen", "afterOpen", "beforeInsert", "onNewRecord", "afterInsert",
                                             "afterScroll", "beforePost", "afterPost", "beforeEdit", "afterEdit",
                                             "beforeCancel", "afterCancel", "beforeDelete", "afterDelete",
                                             "afterScroll"}));

    log.clear();
    // Binds the slot a second time. The checks below want the new handler in the log and the old
    // one absent, so handlers do not add up.
    bind(cds.beforePost, "second handler");
    cds.append();
    cds.post();
    EXPECT_NE(std::find(log.begin(), log.end(), "second handler"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "beforePost"), log.end());
}

// A value set by the handler makes the new row count as modified, so moving away keeps it where an
// untouched row would be dropped.
TEST(ClientDataSetEvents, DefaultsSetAfterInsertCountAsModifications) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.afterInsert = [](DataSet& ds) { ds.fieldByName("PERMITIR").setAsInteger(0); };
    cds.createDataSet();
    cds.append();
    EXPECT_TRUE(cds.modified());
    cds.first();  // moving away posts it
    EXPECT_EQ(cds.recordCount(), 1);
}

// An exception from a before handler reaches the caller, and the operation does not take place.
// Post, delete and insert are tried in turn, each with a check that the dataset is as it was.
TEST(ClientDataSetEvents, SilentAbortInABeforeHandlerCancelsTheOperation) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    bool afterRan = false;
    cds.afterPost = [&](DataSet&) { afterRan = true; };
    cds.afterDelete = [&](DataSet&) { afterRan = true; };

    // Refuses a row without a sigla, so the same handler stops the first post and lets the second
    // one pass.
    cds.beforePost = [](DataSet& ds) {
        if (ds.fieldByName("SIGLA_PROCEDENCIA").isNull()) raiseAbort();
    };
    cds.append();
    EXPECT_THROW(cds.post(), Abort);
    EXPECT_EQ(cds.state(), DataSetState::Insert) << "the row stays being edited";
    EXPECT_EQ(cds.recordCount(), 1);
    // The row is still open after the abort, so filling the missing field and posting again is
    // enough.
    cds.fieldByName("SIGLA_PROCEDENCIA").setAsString("B");
    cds.post();
    EXPECT_EQ(cds.recordCount(), 2);
    EXPECT_TRUE(afterRan);

    // Reset, because the successful post above has set it and the next check is about the delete.
    afterRan = false;
    cds.beforeDelete = [](DataSet&) { raiseAbort(); };
    EXPECT_THROW(cds.deleteRecord(), Abort);
    EXPECT_EQ(cds.recordCount(), 2);
    EXPECT_FALSE(afterRan);

    cds.beforeInsert = [](DataSet&) { raiseAbort(); };
    EXPECT_THROW(cds.append(), Abort);
    EXPECT_EQ(cds.state(), DataSetState::Browse);
    EXPECT_EQ(cds.rowCount(), 2);

    // a failing new-record handler leaves no half-made row either
    cds.beforeInsert = nullptr;
    // This handler runs when the insert has already begun, later than beforeInsert, so here a row
    // that was started has to be taken back.
    cds.onNewRecord = [](DataSet&) { throw DbError(ErrorCategory::Statement, "sequence missing"); };
    EXPECT_THROW(cds.append(), DbError);
    EXPECT_EQ(cds.state(), DataSetState::Browse);
    EXPECT_EQ(cds.rowCount(), 2);
}

// ------------------------------------------------------------------ data links

TEST(ClientDataSetLinks, ControlsFollowStateValuesAndScrolling) {
    ClientDataSet cds;
    defineOrigins(cds);
    Recorder control;
    // Linked before the dataset is created, so that the control sees it open.
    control.setDataSet(&cds);
    control.events.clear();
    cds.createDataSet();
    addOrigin(cds, 1, "A");
    addOrigin(cds, 2, "B");
    EXPECT_EQ(control.events.front(), "active");
    control.events.clear();

    cds.first();
    // The cursor goes from row 2 to row 1, so the distance is -1.
    EXPECT_EQ(control.events, (std::vector<std::string>{"scrolled -1"}));
    control.events.clear();
    cds.edit();
    cds.fieldByName("PERMITIR").setAsInteger(1);
    // Typed but not yet handed over: the dataset has to ask for it during the post.
    control.pendingText = "typed";
    cds.post();
    // Edit gives the first "state" and the assignment "record PERMITIR". The post then asks for
    // pending text with "update", the control's write reports its own field, and the return to
    // browsing gives "state" and "changed".
    EXPECT_EQ(control.events, (std::vector<std::string>{"state", "record PERMITIR", "update", "record SIGLA_PROCEDENCIA",
                                                        "state", "changed"}));
    EXPECT_EQ(cds.fieldByName("SIGLA_PROCEDENCIA").asString(), "typed") << "the control's text was written before the post";

    control.events.clear();
    cds.close();
    EXPECT_EQ(control.events, (std::vector<std::string>{"active"}));
}

TEST(ClientDataSetLinks, DisabledControlsGetOneRefreshWhenEnabledAgain) {
    ClientDataSet cds;
    defineOrigins(cds);
    cds.createDataSet();
    for (int i = 1; i <= 3; ++i) addOrigin(cds, i, "S");
    Recorder control;
    control.setDataSet(&cds);
    control.events.clear();

    cds.disableControls();
    // Disabled twice on purpose: the calls are counted, and the controls come back with the second
    // enable.
    cds.disableControls();
    // Moves and posts on three rows, each of which would notify the control if it were enabled.
    for (cds.first(); !cds.eof(); cds.next()) {
        cds.edit();
        cds.fieldByName("PERMITIR").setAsInteger(1);
        cds.post();
    }
    cds.enableControls();
    EXPECT_TRUE(cds.controlsDisabled());
    EXPECT_TRUE(control.events.empty());
    cds.enableControls();
    EXPECT_FALSE(cds.controlsDisabled());
    // The whole loop comes down to one refresh, with no separate entries for the moves or the
    // edits.
    EXPECT_EQ(control.events, (std::vector<std::string>{"changed"}));

    // a dataset closed while disabled reports that instead
    control.events.clear();
    cds.disableControls();
    cds.close();
    cds.enableControls();
    EXPECT_EQ(control.events, (std::vector<std::string>{"active"}));
}

// Whichever side is destroyed first has to remove itself from the other, or a pointer to a dead
// object would remain.
TEST(ClientDataSetLinks, LinksAndDataSetsMayDieInAnyOrder) {
    // Declared outside the block, so this link outlives the dataset.
    Recorder early;
    {
        ClientDataSet cds;
        defineOrigins(cds);
        cds.createDataSet();
        early.setDataSet(&cds);
        {
            // This link is destroyed while the dataset is still open.
            Recorder shortLived;
            shortLived.setDataSet(&cds);
        }
        // Adding a row notifies the linked controls. A link left behind by the destroyed recorder
        // would be called here.
        addOrigin(cds, 1, "A");
    }
    EXPECT_EQ(early.dataSet(), nullptr);
    EXPECT_FALSE(early.active());
}

}  // namespace
