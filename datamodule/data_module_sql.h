#pragma once
// The statements of the shared data module: the host session it adopts.
#include <string>
#include <string_view>

namespace vorna::module_sql {

// ---------------------------------------------------------------- session adoption
// Only the rows of this session: another workstation's handover is not ours.
inline constexpr std::string_view kSessionSelect =
    "select * from vorna.vorna_session where name like '*BDE*%' and sessao = vorna.pkg_vorna.get_sessao"
    " order by n_value";
inline constexpr std::string_view kSessionDelete =
    "delete vorna.vorna_session where name like '*BDE*%' and sessao = vorna.pkg_vorna.get_sessao";
inline constexpr std::string_view kSetNlsParameters = "BEGIN VORNA.SET_NLS_PARAMETERS; END;";
inline constexpr std::string_view kSetEmpresa = "BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;";
// Followed by the role password (a deployment setting).
inline constexpr std::string_view kSetRolePrefix = "SET ROLE VORNA_USER IDENTIFIED BY ";

}  // namespace vorna::module_sql
