-- Upgrade step 5: a lost connection is opened again by the engine at the
-- next action, so the user's message for it no longer says to close the
-- system and log in again. SQLite's message is the program's own
-- (host/database/routines.cpp); PostgreSQL's function takes the codes of a
-- lost connection before the earlier one, which keeps every other message.

-- @sqlite

-- @postgres
ALTER FUNCTION vorna.pkg_erro__mensagem_erro(text) RENAME TO pkg_erro__mensagem_erro_v1;
CREATE FUNCTION vorna.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  -- the first code decides, as in the earlier function
  IF (regexp_match(p_mensagem, 'ORA-([0-9]{5}):'))[1] IN ('03113', '03114', '03135') THEN
    RETURN (ARRAY['A conexão com o banco de dados foi perdida e será restabelecida na próxima ação.',
                  'Se perdió la conexión con la base de datos; se restablecerá en la próxima acción.',
                  'The connection to the database was lost and will be re-established on the next action.'])
           [vorna.pkg_vorna__get_idioma()];
  END IF;
  RETURN vorna.pkg_erro__mensagem_erro_v1(p_mensagem);
END
$$
/
