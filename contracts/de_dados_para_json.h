#pragma once
#include <string>

namespace vorna::contracts {

// As which JSON type a dataset value goes out.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// Pairs a dataset column with the field a boleto registration API expects.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : nomeColunaDataSet_(std::move(ANomeColunaDataSet)),
          nomeColunaAPI_(std::move(ANomeColunaAPI)),
          tipoDoCampoJSON_(ATipoDoCampoJSon) {}

    // Empty when the API field has no column.
    const std::string& NomeColunaDataSet() const { return nomeColunaDataSet_; }
    // Empty in the lists keyed by the API name.
    const std::string& NomeColunaAPI() const { return nomeColunaAPI_; }
    TJSONTipoCampo TipoDoCampoJSON() const { return tipoDoCampoJSON_; }

    void SetNomeColunaDataSet(std::string value) { nomeColunaDataSet_ = std::move(value); }
    void SetNomeColunaAPI(std::string value) { nomeColunaAPI_ = std::move(value); }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { tipoDoCampoJSON_ = value; }

private:
    std::string nomeColunaDataSet_;
    std::string nomeColunaAPI_;
    TJSONTipoCampo tipoDoCampoJSON_;
};

}  // namespace vorna::contracts
