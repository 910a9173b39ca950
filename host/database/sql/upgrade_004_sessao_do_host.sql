-- Upgrade step 4: the host's session is the host's, not the server backend's.
--
-- Through a transaction pooler (VORNA_DB_POOLER=transaction) one server
-- session serves many hosts in turn, and the transactions of one host run on
-- different server sessions: the backend identifies no host. The engine then
-- states the host session's identifier in every transaction (the
-- transaction-local setting vorna.sessao, with the company and the language
-- the host set); on a direct connection it states nothing and the backend is
-- the session, as before.
--
-- Whether the writer of handover rows still lives: a direct connection's key
-- is its backend, live while the server has it; any other key lives on a
-- lease, the time its rows were written (renovada_em), and counts as ended 10
-- minutes after that. Handover rows live from the host's start to the
-- module's adoption, seconds; a host that died in between leaves rows that the
-- next start clears once the lease is over. For such a key the server is not
-- asked which backends live: behind a pooler they are the pooler's.

-- @sqlite
-- One process, one connection: the session's key is made by the connection
-- and lives as long as its process; nothing changes.

-- @postgres
ALTER TABLE vorna.vorna_session ADD COLUMN renovada_em timestamptz DEFAULT now();

CREATE OR REPLACE FUNCTION vorna.pkg_vorna__get_sessao() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('vorna.sessao', true), ''), pg_backend_pid()::text)
$$;
/

-- 1 while the session of that key lives, else 0; the caller's own always lives.
CREATE OR REPLACE FUNCTION vorna.pkg_vorna__sessao_ativa(p_sessao text) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN p_sessao IS NULL THEN 0
    WHEN p_sessao = vorna.pkg_vorna__get_sessao() THEN 1
    WHEN p_sessao ~ '^[0-9]+$' THEN
      CASE WHEN EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid::text = p_sessao) THEN 1 ELSE 0 END
    WHEN EXISTS (SELECT 1 FROM vorna.vorna_session s
                  WHERE s.sessao = p_sessao AND s.renovada_em > now() - interval '10 minutes') THEN 1
    ELSE 0
  END
$$;
/

-- The company and the language hold for the server session on a direct
-- connection (as a package variable would); behind a pooler for the
-- transaction only, which the engine states them in again each time.
CREATE FUNCTION vorna.define_na_sessao(p_nome text, p_valor numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config(p_nome, coalesce(p_valor::text, ''), coalesce(current_setting('vorna.sessao', true), '') <> '')
$$;
/

CREATE OR REPLACE FUNCTION vorna.pkg_vorna__set_empresa(p_empresa double precision) RETURNS void
LANGUAGE sql AS $$
  SELECT vorna.define_na_sessao('vorna.empresa', p_empresa::numeric)
$$;
/

CREATE OR REPLACE FUNCTION vorna.pkg_vorna__set_idioma(p_idioma double precision) RETURNS void
LANGUAGE sql AS $$
  SELECT vorna.define_na_sessao('vorna.idioma', p_idioma::numeric)
$$;
/
