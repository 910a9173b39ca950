#pragma once
#include <string_view>

// Namespace URIs of the contract units.
namespace vorna::contracts::ns {

// Data-contract namespace of a CLR namespace.
#define VORNA_DATA_CONTRACT_NS "http://schemas.datacontract.org/2004/07/"

// What .NET service tooling gives a service that names none.
inline constexpr std::string_view kDotNetDefault = "http://tempuri.org/";
inline constexpr std::string_view kSerializationArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr std::string_view kMessage = "http://schemas.microsoft.com/Message";

// Cargo platform.
inline constexpr std::string_view kSgtWebService = VORNA_DATA_CONTRACT_NS "SGT.WebService";
inline constexpr std::string_view kWebServiceCarga = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.WebService.Carga";
inline constexpr std::string_view kEmbarcadorCarga = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.Carga";
inline constexpr std::string_view kEmbarcadorCTe = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.CTe";
inline constexpr std::string_view kEmbarcadorFrota = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.Frota";
inline constexpr std::string_view kEmbarcadorEnumeradores =
    VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.Enumeradores";
inline constexpr std::string_view kDominioEnumeradores = VORNA_DATA_CONTRACT_NS "Dominio.Enumeradores";

// Not confirmed against the service descriptions: each groups the types
// whose generic names carry the same namespace digest (6G1AQy_Sx, gj5B5PAD,
// UBGeyIFJ, CgwIm_SdB). Replace when the full type lists are generated.
inline constexpr std::string_view kEmbarcadorNFe = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.NFe";
inline constexpr std::string_view kWebServiceNFe = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.WebService.NFe";
inline constexpr std::string_view kEmbarcadorMDFe = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.MDFe";
inline constexpr std::string_view kWebServiceMDFe = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.WebService.MDFe";
// Not confirmed either: the parties of the cargo documents (Pessoa, its
// Endereco and the issuer's Certificado), which every cargo unit declares.
inline constexpr std::string_view kEmbarcadorPessoas = VORNA_DATA_CONTRACT_NS "Dominio.ObjetosDeValor.Embarcador.Pessoas";

// Trip monitoring.
inline constexpr std::string_view kApisulModelo = VORNA_DATA_CONTRACT_NS "ApisulLog.Integracao.Modelo";
inline constexpr std::string_view kApisulModeloRetorno = VORNA_DATA_CONTRACT_NS "ApisulLog.Integracao.Modelo.Retorno";
inline constexpr std::string_view kApisulModeloChamada = VORNA_DATA_CONTRACT_NS "ApisulLog.Integracao.Modelo.Chamada";
inline constexpr std::string_view kApisulPreSMP =
    VORNA_DATA_CONTRACT_NS "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP";
inline constexpr std::string_view kApisulNegocioRetorno =
    VORNA_DATA_CONTRACT_NS "ApisulLog.Negocio.Integracao.Modelo.Retorno";
inline constexpr std::string_view kApisulRetorno = VORNA_DATA_CONTRACT_NS "ApisulLog.Modelo.Retorno";
inline constexpr std::string_view kApisulPlanoViagem = VORNA_DATA_CONTRACT_NS "ApisulLog.Modelo.Filtro.SMPPlanoViagem";

#undef VORNA_DATA_CONTRACT_NS

// The ERP's own server and older services.
inline constexpr std::string_view kActionWebService = "urn:ActionWebService";
inline constexpr std::string_view kQlx = "urn:U_QLX";
inline constexpr std::string_view kQlxIQLX = "urn:U_QLX-IQLX";
inline constexpr std::string_view kQlxIQLXCep = "urn:U_QLX-IQLXCep";
inline constexpr std::string_view kAtmWebSvr = "urn:ATMWebSvr";

}  // namespace vorna::contracts::ns
