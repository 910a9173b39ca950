/*
 * Gives typed C++ accessors to contract objects whose values live in TypedContract under property
 * names. Each class passes its contract name up through the constructors, and each accessor reads,
 * sets or tests one property by its string name. SMPModeloIntegracao2 is the payload, and the
 * driver, point, tracker and vehicle classes are the elements of its four arrays. A caller fills
 * the elements first, then moves them into the payload through the array setters.
 */
#pragma once
#include "contracts/typed_contract.h"

// Trip-monitoring contracts the module's code names: the payload of
// InsereSMP and the classes it holds.
namespace vorna::contracts {

// Adds no properties; it is the common C++ base that the payload classes share.
class BaseModeloIntegracao2 : public TypedContract {
public:
    BaseModeloIntegracao2() : TypedContract("ApisulLog", "BaseModeloIntegracao2") {}

protected:
    // For derived classes, which must reach TypedContract under their own name instead of this
    // one's.
    explicit BaseModeloIntegracao2(std::string_view className) : TypedContract("ApisulLog", className) {}
};

// IdPais is the one property of this class with typed access. Its three accessors must use the
// same string, as the compiler cannot catch a misspelt one.
class MotoristaModeloIntegracao2 : public TypedContract {
public:
    MotoristaModeloIntegracao2() : TypedContract("ApisulLog", "MotoristaModeloIntegracao2") {}
    // Integers are held as 64 bits and narrowed on reading. The setter takes 32 bits, so what it
    // stored comes back unchanged.
    std::int32_t IdPais() const { return static_cast<std::int32_t>(integer("IdPais")); }
    void setIdPais(std::int32_t value) { set("IdPais", std::int64_t{value}); }
    bool IdPais_Specified() const { return stored("IdPais"); }
};

// Has no typed properties, but being a separate type it keeps setPontos from accepting elements
// meant for another array.
class SMPPontoModeloIntegracao2 : public TypedContract {
public:
    SMPPontoModeloIntegracao2() : TypedContract("ApisulLog", "SMPPontoModeloIntegracao2") {}
};

// The element type of Rastreadores; only its contract name sets it apart from the other empty
// classes.
class RastreadorModeloIntegracao2 : public TypedContract {
public:
    RastreadorModeloIntegracao2() : TypedContract("ApisulLog", "RastreadorModeloIntegracao2") {}
};

// The element type of Veiculos, likewise without typed properties.
class VeiculoModeloIntegracao2 : public TypedContract {
public:
    VeiculoModeloIntegracao2() : TypedContract("ApisulLog", "VeiculoModeloIntegracao2") {}
};

// Each optional property has a setter that marks it specified and a stored
// test (X_Specified) that says whether it will be written.
class SMPModeloIntegracao2 : public BaseModeloIntegracao2 {
public:
    // Goes through the base's protected constructor, so the object carries this name and not
    // BaseModeloIntegracao2.
    SMPModeloIntegracao2() : BaseModeloIntegracao2("SMPModeloIntegracao2") {}

    // The 16-bit type is the limit callers see, though storage is 64 bits wide: 2024 is widened by
    // the setter and cast back here to 2024.
    std::int16_t AnoSMP() const { return static_cast<std::int16_t>(integer("AnoSMP")); }
    void setAnoSMP(std::int16_t value) { set("AnoSMP", std::int64_t{value}); }
    bool AnoSMP_Specified() const { return stored("AnoSMP"); }
    // Returns a reference, not a copy; a caller that needs the text beyond this object's life must
    // copy it.
    const std::string& CNPJEmbarcador() const { return text("CNPJEmbarcador"); }
    // Taken by value and moved on, so a caller done with its string can pass it with std::move and
    // avoid a copy.
    void setCNPJEmbarcador(std::string value) { set("CNPJEmbarcador", std::move(value)); }
    bool CNPJEmbarcador_Specified() const { return stored("CNPJEmbarcador"); }
    const std::string& CNPJTransportadora() const { return text("CNPJTransportadora"); }
    void setCNPJTransportadora(std::string value) { set("CNPJTransportadora", std::move(value)); }
    bool CNPJTransportadora_Specified() const { return stored("CNPJTransportadora"); }
    // A read-only view that the caller must not delete. It is a pointer, unlike the text and
    // integer getters.
    const soap::XsDateTime* DataInicioViagem() const { return dateTime("DataInicioViagem"); }
    // Ownership passes in with the unique_ptr; the caller's pointer is empty afterwards.
    void setDataInicioViagem(std::unique_ptr<soap::XsDateTime> value) { setDateTime("DataInicioViagem", std::move(value)); }
    bool DataInicioViagem_Specified() const { return stored("DataInicioViagem"); }
    const std::string& DocumentoControle() const { return text("DocumentoControle"); }
    void setDocumentoControle(std::string value) { set("DocumentoControle", std::move(value)); }
    bool DocumentoControle_Specified() const { return stored("DocumentoControle"); }
    std::int32_t IdEmitenteEmbarcador() const { return static_cast<std::int32_t>(integer("IdEmitenteEmbarcador")); }
    void setIdEmitenteEmbarcador(std::int32_t value) { set("IdEmitenteEmbarcador", std::int64_t{value}); }
    bool IdEmitenteEmbarcador_Specified() const { return stored("IdEmitenteEmbarcador"); }
    std::int32_t IdEmitenteTransportadora() const { return static_cast<std::int32_t>(integer("IdEmitenteTransportadora")); }
    void setIdEmitenteTransportadora(std::int32_t value) { set("IdEmitenteTransportadora", std::int64_t{value}); }
    bool IdEmitenteTransportadora_Specified() const { return stored("IdEmitenteTransportadora"); }
    std::int32_t IdRota() const { return static_cast<std::int32_t>(integer("IdRota")); }
    void setIdRota(std::int32_t value) { set("IdRota", std::int64_t{value}); }
    bool IdRota_Specified() const { return stored("IdRota"); }
    // The full 64 bits, where NumeroSMP and the other Id properties have 32 or 16; keeping this
    // value in an int could cut it.
    std::int64_t IdSMP() const { return static_cast<std::int64_t>(integer("IdSMP")); }
    void setIdSMP(std::int64_t value) { set("IdSMP", std::int64_t{value}); }
    bool IdSMP_Specified() const { return stored("IdSMP"); }
    std::int16_t IdTipoOperacao() const { return static_cast<std::int16_t>(integer("IdTipoOperacao")); }
    void setIdTipoOperacao(std::int16_t value) { set("IdTipoOperacao", std::int64_t{value}); }
    bool IdTipoOperacao_Specified() const { return stored("IdTipoOperacao"); }
    const std::string& Manifesto() const { return text("Manifesto"); }
    void setManifesto(std::string value) { set("Manifesto", std::move(value)); }
    bool Manifesto_Specified() const { return stored("Manifesto"); }
    // Reading gives the general array type, so the element class is checked only on the way in, by
    // the setter's parameter.
    const soap::ContractArray& Motoristas() const { return array("Motoristas"); }
    // The whole list is handed over at once and its elements change owner, so fill each driver
    // before the call or keep a raw pointer to it.
    void setMotoristas(std::vector<std::unique_ptr<MotoristaModeloIntegracao2>> items) { setItems("Motoristas", std::move(items)); }
    bool Motoristas_Specified() const { return stored("Motoristas"); }
    const std::string& NomeRota() const { return text("NomeRota"); }
    void setNomeRota(std::string value) { set("NomeRota", std::move(value)); }
    bool NomeRota_Specified() const { return stored("NomeRota"); }
    const std::string& NomeSolicitante() const { return text("NomeSolicitante"); }
    void setNomeSolicitante(std::string value) { set("NomeSolicitante", std::move(value)); }
    bool NomeSolicitante_Specified() const { return stored("NomeSolicitante"); }
    // A 32-bit property stored under its own name, separate from IdSMP: setting one leaves the
    // other unspecified.
    std::int32_t NumeroSMP() const { return static_cast<std::int32_t>(integer("NumeroSMP")); }
    void setNumeroSMP(std::int32_t value) { set("NumeroSMP", std::int64_t{value}); }
    bool NumeroSMP_Specified() const { return stored("NumeroSMP"); }
    const std::string& Observacao() const { return text("Observacao"); }
    void setObservacao(std::string value) { set("Observacao", std::move(value)); }
    bool Observacao_Specified() const { return stored("Observacao"); }
    const soap::ContractArray& Pontos() const { return array("Pontos"); }
    // Takes SMPPontoModeloIntegracao2 elements only; a vector of another element class does not
    // compile.
    void setPontos(std::vector<std::unique_ptr<SMPPontoModeloIntegracao2>> items) { setItems("Pontos", std::move(items)); }
    bool Pontos_Specified() const { return stored("Pontos"); }
    const soap::ContractArray& Rastreadores() const { return array("Rastreadores"); }
    void setRastreadores(std::vector<std::unique_ptr<RastreadorModeloIntegracao2>> items) { setItems("Rastreadores", std::move(items)); }
    bool Rastreadores_Specified() const { return stored("Rastreadores"); }
    const std::string& Status() const { return text("Status"); }
    void setStatus(std::string value) { set("Status", std::move(value)); }
    bool Status_Specified() const { return stored("Status"); }
    const soap::ContractArray& Veiculos() const { return array("Veiculos"); }
    void setVeiculos(std::vector<std::unique_ptr<VeiculoModeloIntegracao2>> items) { setItems("Veiculos", std::move(items)); }
    bool Veiculos_Specified() const { return stored("Veiculos"); }

protected:
    // Lets a subclass keep all these properties under another contract name, as
    // SMPModeloIntegracao does below.
    explicit SMPModeloIntegracao2(std::string_view className) : BaseModeloIntegracao2(className) {}
};

// The element class of the same XML name.
class SMPModeloIntegracao : public SMPModeloIntegracao2 {
public:
    // The name travels through both protected constructors to TypedContract. The accessors are
    // inherited, so code written for SMPModeloIntegracao2 also works on this class through a
    // reference.
    SMPModeloIntegracao() : SMPModeloIntegracao2("SMPModeloIntegracao") {}
};

}  // namespace vorna::contracts
