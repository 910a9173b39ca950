/*
 * Lookup routines that report and screen code calls for company, user, sequence and record data.
 * Each database routine builds its statement from the shared SQL constants or builders, binds its
 * parameters, opens the query and turns the first row into a plain value. No matching row is
 * mostly an ordinary result, given as empty text, 0, a null Value or nullopt, while the statements
 * on DUAL are read without an emptiness test because DUAL yields one row. Two routines need no
 * query: one inspects a dataset for unsaved changes, the other picks between two values.
 */
#include "datamodule/shared_routines.h"

#include "datamodule/shared_routines_sql.h"

#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <QByteArray>

#include <regex>

namespace vorna::plugin {
namespace {

using vorna::db::DataSetState;
using vorna::db::Query;

constexpr const char* kDatabase = "Data_Base";

// Strips control characters and spaces from both ends. The cast to unsigned char matters: where
// char is signed, an accented byte is negative and would otherwise count as <= 32.
std::string trimmedControl(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

// Zero or a negative code means no single company and returns without touching the database. A
// code with no row gives empty text.
std::string nomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return "<Todas>";
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kNomeEmpresa);
    auto& empresa = query.paramByName("empresa");
    empresa.setDataType(FieldType::Float);
    empresa.setAsFloat(codigoEmpresa);
    query.open();
    std::string name = query.isEmpty() ? std::string() : query.fieldByName("NOME").asString();
    // Only a to z: accented letters stay as they are.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// Gives nullopt when there is no row, the column is null, the image does not load or a
// std::exception is thrown, so callers have just one case to handle.
std::optional<QImage> logotipoEmpresa() {
    try {
        Query query({}, kDatabase);
        query.sql().setText(module_sql::kLogotipoEmpresa);
        query.open();
        if (query.isEmpty() || query.fieldByName("LOGOTIPO").isNull()) return std::nullopt;
        const vorna::db::Bytes bytes = query.fieldByName("LOGOTIPO").asBytes();
        QImage image;
        // Naming the format makes Qt read the bytes as BMP only, so an image stored in another
        // format gives nullopt.
        if (!image.loadFromData(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                                "BMP"))
            return std::nullopt;
        return image;
    } catch (const std::exception&) {
        return std::nullopt;  // a missing logo never stops a report
    }
}

std::string usuarioAtual() {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kUsuarioAtual);
    query.open();
    return query.fieldByName("USER").asString();
}

// Reads the first column of the first matching row. A null result can mean either no row or a null
// column. The key is bound as text whatever its type, unlike in buscaRegistro.
void buscaValor(SqlConstant table, SqlConstant column, SqlConstant keyColumn, Value& result, const Value& keyValue,
                SqlConstant condition) {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::buscaSql(table.text(), column.text(), keyColumn.text(), condition.text()));
    // The name "1" matches the :1 placeholder that buscaSql writes after the key column.
    auto& key = query.paramByName("1");
    key.setDataType(FieldType::Text);
    key.setAsString(keyValue.asString());
    query.open();
    result = query.isEmpty() ? Value() : query.field(0).value();
}

// Returns the first matching row as a list in the order of the column list, so callers may index
// it by position. With columns "ID_IDADE,DESCRICAO", entry 0 is the id and entry 1 the
// description.
std::optional<RecordParams> buscaRegistro(SqlConstant table, SqlConstant columns, SqlConstant keyColumn,
                                          const Value& keyValue, SqlConstant condition) {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::buscaSql(table.text(), columns.text(), keyColumn.text(), condition.text()));
    query.paramByName("1").setValue(keyValue);  // bound with its own type
    query.open();
    if (query.isEmpty()) return std::nullopt;
    RecordParams list;
    for (int i = 0; i < query.fieldCount(); ++i) {
        const auto& field = query.field(i);
        list.push_back(RecordParam{field.fieldName(), field.dataType(), field.isNull() ? std::string() : field.asString()});
    }
    return list;
}

void empresaAtual(Value& result) {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kEmpresaAtual);
    query.open();
    // Read as an integer: no current company gives 0, never null.
    result = Value(query.fieldByName("EMPRESA").asInteger());
}

// Takes the next number of an Oracle sequence. Each successful call uses a number up, even if the
// caller then drops the record, so gaps are normal.
double proximoSequencial(std::string_view sequence) {
    const std::string name = trimmedControl(sequence);
    // The name becomes statement text: it must be a (qualified) name and nothing else.
    static const std::regex identifier("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$");
    try {
        if (!std::regex_match(name, identifier)) throw std::invalid_argument("not a sequence name");
        Query query({}, kDatabase);
        query.sql().setText(module_sql::proximoSequencialSql(name));
        query.open();
        return query.fieldByName("SEQUENCIAL").asFloat();
    } catch (const std::exception&) {
        // A refused name and a failing query end in the same DbError, so callers have one error to
        // expect, with the trimmed name in its text.
        throw vorna::db::DbError(vorna::db::ErrorCategory::Statement, "Sequence " + name + " não existe!");
    }
}

DateTime dataHoraServidor() {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kDataHoraServidor);
    query.open();
    return query.fieldByName("Data").asDateTime();
}

// Tells whether the current row holds unsaved changes. A null, closed or row-less dataset counts
// as unchanged.
bool registroAlterado(const vorna::db::DataSet* dataSet) {
    if (!dataSet || !dataSet->active()) return false;
    const DataSetState state = dataSet->state();
    const bool editing = state == DataSetState::Edit || state == DataSetState::Insert;
    if (!editing && dataSet->currentRow() < 0) return false;
    for (int i = 0; i < dataSet->fieldCount(); ++i) {
        const auto& field = dataSet->field(i);
        // Blobs rely on their modified flag in every state, which avoids comparing their contents
        // as text.
        if (field.isBlob()) {
            if (field.modified()) return true;
        } else if (state == DataSetState::Edit) {
            // Compares texts, not flags: a field changed from 5 to 6 and back to 5 counts as
            // unchanged.
            if (field.value().asString() != field.oldValue().asString()) return true;
        } else if (state == DataSetState::Insert) {
            // A new row counts as changed once one non-blob field has a value, including values
            // filled in by an afterInsert handler.
            if (!field.isNull()) return true;
        }
    }
    return false;
}

// An unknown layout gives 0, the same answer as a stored 0.
double layoutAtivo(double idLayoutExp) {
    Query query({}, kDatabase);
    query.sql().setText(module_sql::kLayoutAtivo);
    auto& id = query.paramByName("id_layout_exp");
    id.setDataType(FieldType::Float);
    id.setAsFloat(idLayoutExp);
    query.open();
    return query.isEmpty() ? 0 : query.fieldByName("ativo").asFloat();
}

// Being a plain function, it has both alternatives evaluated by the caller before the choice is
// made.
void escolheValor(const Value& condition, const Value& whenTrue, const Value& whenFalse, Value& result) {
    result = condition.asBool() ? whenTrue : whenFalse;
}

}  // namespace vorna::plugin
