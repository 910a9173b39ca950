#pragma once
#include "datamodule/sql_constant.h"

#include "platform/db/value.h"

#include <QImage>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::db {
class DataSet;
}

namespace vorna::plugin {

using vorna::db::DateTime;
using vorna::db::FieldType;
using vorna::db::Value;

// One entry of buscaRegistro's list: named like its column, with the column's
// type, its value as text (a null column gives empty text), input/output.
struct RecordParam {
    std::string name;
    FieldType dataType = FieldType::Unknown;
    std::string value;
};
using RecordParams = std::vector<RecordParam>;

// Every routine that reads the database runs one statement on "Data_Base"
// through a query of its own, freed whether or not it succeeds.
std::string nomeEmpresa(double codigoEmpresa);
std::optional<QImage> logotipoEmpresa();
std::string usuarioAtual();
void buscaValor(SqlConstant table, SqlConstant column, SqlConstant keyColumn, Value& result, const Value& keyValue,
                SqlConstant condition = "");
std::optional<RecordParams> buscaRegistro(SqlConstant table, SqlConstant columns, SqlConstant keyColumn,
                                          const Value& keyValue, SqlConstant condition = "");
void empresaAtual(Value& result);
double proximoSequencial(std::string_view sequence);
DateTime dataHoraServidor();
bool registroAlterado(const vorna::db::DataSet* dataSet);
double layoutAtivo(double idLayoutExp);
void escolheValor(const Value& condition, const Value& whenTrue, const Value& whenFalse, Value& result);

}  // namespace vorna::plugin
