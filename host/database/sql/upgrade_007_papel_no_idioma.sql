-- Upgrade step 7: a role refused for its password (ORA-01979, raised by
-- vorna.habilita_papel) is told in the session's language, as the other
-- messages are. SQLite's message is the program's own
-- (host/database/routines.cpp); PostgreSQL's function takes the code before
-- the earlier one, which keeps every other message.

-- @sqlite

-- @postgres
ALTER FUNCTION vorna.pkg_erro__mensagem_erro(text) RENAME TO pkg_erro__mensagem_erro_v2;
CREATE FUNCTION vorna.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- the first code decides, as in the earlier function
  IF (regexp_match(p_mensagem, 'ORA-([0-9]{5}):'))[1] = '01979' THEN
    RETURN (ARRAY['Senha ausente ou inválida para habilitar o papel do banco de dados. Avise o suporte.',
                  'Contraseña ausente o inválida para habilitar el rol de la base de datos. Avise al soporte.',
                  'Missing or invalid password to enable the database role. Contact support.'])
           [vorna.pkg_vorna__get_idioma()];
  END IF;
  RETURN vorna.pkg_erro__mensagem_erro_v2(p_mensagem);
END
$$
/
