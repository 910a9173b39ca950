-- The host database's schema as the first builds made it (version 1; the
-- upgrade steps upgrade_NNN_*.sql follow it), one source for both backends:
-- vorna-schema-gen (schema_source.cpp) writes SQLite's and PostgreSQL's
-- scripts from it at build time.
--
-- Outside the marked blocks the text is for both: the host ERP's Oracle
-- schemas and types. A schema-qualified name ("vorna_pec.destino_abate") is
-- one quoted identifier on SQLite and a real schema on PostgreSQL; a routine
-- "schema.package.name" is the function "schema.package__name" there; NUMBER,
-- VARCHAR2, DATE and BLOB stay as declared on SQLite (the engine reads them as
-- Oracle would; dates are text "YYYY-MM-DD HH:MM:SS") and become numeric,
-- varchar, timestamp(0) and bytea on PostgreSQL; a sequence is made with
-- ora_create_sequence on SQLite (the engine keeps it in the file).
-- What differs in substance (triggers, stored routines, grants) is written in
-- each backend's own SQL between "-- @sqlite" or "-- @postgres" and "-- @end".

-- @postgres
CREATE SCHEMA vorna;
CREATE SCHEMA vorna_fis;
CREATE SCHEMA vorna_pec;
CREATE SCHEMA vorna_pcp;
CREATE SCHEMA vorna_ven;

-- The server session a handover row belongs to: workstations sharing the
-- database never read each other's handover.
CREATE FUNCTION vorna.pkg_vorna__get_sessao() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT pg_backend_pid()::text
$$;

-- 1 while the server session of that key is still connected, else 0.
CREATE FUNCTION vorna.pkg_vorna__sessao_ativa(p_sessao text) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid::text = p_sessao) THEN 1 ELSE 0 END
$$;
-- @end

-- ---------------------------------------------------------------- vorna
-- Each row belongs to the session that wrote it (vorna.pkg_vorna.get_sessao),
-- so workstations sharing the file never read each other's handover.
CREATE TABLE vorna.vorna_session (
  name     VARCHAR2(100) NOT NULL,
  c_value  VARCHAR2(4000),
  n_value  NUMBER,
  sessao   VARCHAR2(40) DEFAULT (vorna.pkg_vorna.get_sessao())
);
CREATE INDEX vorna.ix_vorna_session_name ON vorna.vorna_session (name);

-- Rights a user is denied (1 = denied); a user without a row has every right.
CREATE TABLE vorna.usuario_restricao (
  usuario    VARCHAR2(30) NOT NULL,
  no_insert  NUMBER(1) DEFAULT 0,
  no_update  NUMBER(1) DEFAULT 0,
  no_delete  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_usuario_restricao PRIMARY KEY (usuario)
);

-- Password hashes of the roles an application may enable: "s1$SALT$HASH",
-- HASH the SHA-256 (hex) of SALT followed by the password.
CREATE TABLE vorna.papel_senha (
  papel       VARCHAR2(30) NOT NULL,
  senha_hash  VARCHAR2(200) NOT NULL,
  CONSTRAINT pk_papel_senha PRIMARY KEY (papel)
);
-- @postgres
-- Only vorna.habilita_papel reads it.
REVOKE ALL ON vorna.papel_senha FROM PUBLIC;
-- @end

CREATE TABLE vorna.parametro_log (
  data_alteracao  DATE NOT NULL,
  usuario         VARCHAR2(30) NOT NULL,
  nome_tabela     VARCHAR2(61) NOT NULL,
  chave_tabela    VARCHAR2(200) NOT NULL,
  nome_campo      VARCHAR2(30) NOT NULL,
  valor_anterior  VARCHAR2(4000),
  valor_atual     VARCHAR2(4000)
);
CREATE INDEX vorna.ix_parametro_log_tabela ON vorna.parametro_log (nome_tabela, chave_tabela);

-- ---------------------------------------------------------------- vorna_fis
CREATE TABLE vorna_fis.empresa (
  codigo_empresa       NUMBER(5) NOT NULL,
  razao_social         VARCHAR2(100) NOT NULL,
  nome_fantasia        VARCHAR2(60),
  cnpj                 VARCHAR2(18),
  inscricao_estadual   VARCHAR2(20),
  endereco             VARCHAR2(100),
  cidade               VARCHAR2(60),
  uf                   VARCHAR2(2),
  logotipo             BLOB,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);

CREATE TABLE vorna_fis.pais (
  id_pais      NUMBER(10) NOT NULL,
  codigo_pais  NUMBER(5) NOT NULL,
  descricao    VARCHAR2(60) NOT NULL,
  sigla        VARCHAR2(3),
  CONSTRAINT pk_pais PRIMARY KEY (id_pais)
);
CREATE INDEX vorna_fis.ix_pais_codigo ON vorna_fis.pais (codigo_pais);

CREATE TABLE vorna_fis.inconsistencia_contabilizacao (
  codigo_empresa  NUMBER(5) NOT NULL,
  data            DATE NOT NULL,
  chave           NUMBER(10),
  especie         VARCHAR2(30),
  documento       VARCHAR2(30),
  descricao_erro  VARCHAR2(4000),
  CONSTRAINT fk_inconsistencia_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES vorna_fis.empresa (codigo_empresa)
);

-- Inconsistencies the online posting will find on the next save (prepared and
-- committed by the host beforehand); while any is here, saving a destination fails.
CREATE TABLE vorna_fis.inconsistencia_pendente (
  codigo_empresa  NUMBER(5) NOT NULL,
  data            DATE NOT NULL,
  chave           NUMBER(10),
  especie         VARCHAR2(30),
  documento       VARCHAR2(30),
  descricao_erro  VARCHAR2(4000),
  CONSTRAINT fk_inconsist_pend_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES vorna_fis.empresa (codigo_empresa)
);

-- ---------------------------------------------------------------- vorna_pcp
CREATE TABLE vorna_pcp.setor_industria (
  id_setor_industria  NUMBER(10) NOT NULL,
  codigo_setor        NUMBER(5) NOT NULL,
  descricao           VARCHAR2(60) NOT NULL,
  ativo               NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_setor_industria PRIMARY KEY (id_setor_industria),
  CONSTRAINT uk_setor_industria_codigo UNIQUE (codigo_setor)
);

CREATE TABLE vorna_pcp.motivo_bloqueio (
  id_motivo_bloqueio      NUMBER(10) NOT NULL,
  codigo_motivo_bloqueio  NUMBER(5) NOT NULL,
  descricao               VARCHAR2(60) NOT NULL,
  tipo                    VARCHAR2(1) NOT NULL,
  ativo                   NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_motivo_bloqueio PRIMARY KEY (id_motivo_bloqueio),
  CONSTRAINT uk_motivo_bloqueio_codigo UNIQUE (tipo, codigo_motivo_bloqueio)
);

-- ---------------------------------------------------------------- vorna_ven
CREATE TABLE vorna_ven.layout_exp (
  id_layout_exp  NUMBER(10) NOT NULL,
  descricao      VARCHAR2(60) NOT NULL,
  ativo          NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_layout_exp PRIMARY KEY (id_layout_exp)
);

-- ---------------------------------------------------------------- vorna_pec
CREATE TABLE vorna_pec.parametros (
  codigo_empresa                 NUMBER(5) NOT NULL,
  local_imp_etq_rastreabilidade  NUMBER(1) DEFAULT 0,
  modo_classificacao_final       NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_parametros_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES vorna_fis.empresa (codigo_empresa)
);

CREATE TABLE vorna_pec.motivo_desclassificacao (
  sigla             VARCHAR2(10) NOT NULL,
  descricao         VARCHAR2(100) NOT NULL,
  ativo             NUMBER(1) DEFAULT 1 NOT NULL,
  visib_cronologia  NUMBER(1) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_motivo_desclassificacao PRIMARY KEY (sigla)
);

CREATE TABLE vorna_pec.idade (
  id_idade      NUMBER(10) NOT NULL,
  codigo_idade  NUMBER(5) NOT NULL,
  descricao     VARCHAR2(60) NOT NULL,
  CONSTRAINT pk_idade PRIMARY KEY (id_idade),
  CONSTRAINT uk_idade_codigo UNIQUE (codigo_idade)
);

CREATE TABLE vorna_pec.qualidade_carcaca (
  id_qualidade_carcaca  NUMBER(10) NOT NULL,
  descricao             VARCHAR2(60) NOT NULL,
  CONSTRAINT pk_qualidade_carcaca PRIMARY KEY (id_qualidade_carcaca)
);

CREATE TABLE vorna_pec.destino_abate (
  id_destino_abate                NUMBER(10) NOT NULL,
  sigla                           VARCHAR2(30),
  descricao                       VARCHAR2(100),
  classifica_brinco_dif_dia       NUMBER(1) DEFAULT 0,
  utiliza_cronologia              NUMBER(1) DEFAULT 0,
  forma_classificacao_cronologia  VARCHAR2(1) DEFAULT 'G',
  modelo_rastreabilidade          VARCHAR2(1) DEFAULT 'S',
  data_abate                      NUMBER(1) DEFAULT 0,
  ph                              NUMBER(1) DEFAULT 0,
  tempo_maturacao                 NUMBER(1) DEFAULT 0,
  classificado_abate              NUMBER(1) DEFAULT 0,
  imprime_etiqueta                NUMBER(1) DEFAULT 0,
  quantidade_tempo                NUMBER(10,2),
  layout_etiqueta                 NUMBER(10),
  utiliza_controle_peca           NUMBER(1) DEFAULT 0,
  exigencia_cronologia            NUMBER(1) DEFAULT 0,
  mes_minino_cronologia           NUMBER(3) DEFAULT 0,
  mes_maximo_cronologia           NUMBER(3) DEFAULT 0,
  classificacao_rastreabilidade   VARCHAR2(30),
  desclassifica_ph                NUMBER(1) DEFAULT 0,
  limite_ph                       NUMBER(5,2),
  minimo_ph                       NUMBER(5,2),
  limite_ph_maturado              NUMBER(5,2),
  minimo_ph_maturado              NUMBER(5,2),
  mercado_interno                 NUMBER(1) DEFAULT 0,
  tipo_destino                    VARCHAR2(1) DEFAULT 'D' NOT NULL,
  texto_adicional                 VARCHAR2(200),
  data_producao_data_abate        NUMBER(1) DEFAULT 0,
  validar_sexo_carcaca_quarteio   NUMBER(1) DEFAULT 0,
  prioridade                      VARCHAR2(10),
  lote_abate_testeira             NUMBER(1) DEFAULT 0,
  exige_conferencia_assinatura    NUMBER(1) DEFAULT 0,
  ativo                           NUMBER(1) DEFAULT 1 NOT NULL,
  usuario_desativacao             VARCHAR2(30),
  data_desativacao                DATE,
  motivo_desclass_cronologia      VARCHAR2(10),
  exige_etiqueta_interna          NUMBER(1) DEFAULT 0,
  rebaixa_procedencia_lote_aut    NUMBER(1) DEFAULT 0,
  rastreado                       NUMBER(1) DEFAULT 0,
  utiliza_separacao_lote          NUMBER(1) DEFAULT 0,
  qtde_maxima_kg_lote             NUMBER(15,3),
  formatacao_lote                 VARCHAR2(50),
  tempo_parada_lote               NUMBER,
  coleta_primeira_caixa_lote      NUMBER(1) DEFAULT 0,
  coleta_aleatoria_caixa_lote     NUMBER(1) DEFAULT 0,
  qtde_caixa_coleta_lote          NUMBER(5),
  coleta_ultima_caixa_lote        NUMBER(1) DEFAULT 0,
  utiliza_coleta_lote             NUMBER(1) DEFAULT 0,
  controle_lote_por_op            NUMBER(1) DEFAULT 0,
  utiliza_classificacao_chile     NUMBER(1) DEFAULT 0,
  exige_controle_contra_marca     NUMBER(1) DEFAULT 0,
  gerar_producao_bloqueada        NUMBER(1) DEFAULT 0,
  id_setor_industria              NUMBER(10),
  id_motivo_bloqueio              NUMBER(10),
  observacao_bloqueio             VARCHAR2(500),
  volume_maximo_contra_marca      NUMBER(10),
  peso_maximo_contra_marca        NUMBER(15,3),
  CONSTRAINT pk_destino_abate PRIMARY KEY (id_destino_abate)
);
CREATE INDEX vorna_pec.ix_destino_abate_classif ON vorna_pec.destino_abate (classificacao_rastreabilidade);

CREATE TABLE vorna_pec.destino_abate_procedencia (
  id_destino_abate_procedencia  NUMBER(10) NOT NULL,
  id_destino_abate              NUMBER(10) NOT NULL,
  id_destino_procedencia        NUMBER(10) NOT NULL,
  permitir                      NUMBER(1) DEFAULT 0,
  exige_classificacao_chile     NUMBER(1) DEFAULT 0,
  classificacoes_permitidas     VARCHAR2(30),
  CONSTRAINT pk_destino_abate_procedencia PRIMARY KEY (id_destino_abate_procedencia),
  CONSTRAINT uk_destino_abate_procedencia UNIQUE (id_destino_abate, id_destino_procedencia),
  CONSTRAINT fk_dap_destino FOREIGN KEY (id_destino_abate)
    REFERENCES vorna_pec.destino_abate (id_destino_abate),
  CONSTRAINT fk_dap_procedencia FOREIGN KEY (id_destino_procedencia)
    REFERENCES vorna_pec.destino_abate (id_destino_abate)
);
CREATE INDEX vorna_pec.ix_dap_procedencia ON vorna_pec.destino_abate_procedencia (id_destino_procedencia);

CREATE TABLE vorna_pec.destino_abate_pais (
  id_destino_abate_pais  NUMBER(10) NOT NULL,
  id_destino_abate       NUMBER(10) NOT NULL,
  id_pais                NUMBER(10) NOT NULL,
  CONSTRAINT pk_destino_abate_pais PRIMARY KEY (id_destino_abate_pais),
  CONSTRAINT uk_destino_abate_pais UNIQUE (id_destino_abate, id_pais),
  CONSTRAINT fk_dapais_destino FOREIGN KEY (id_destino_abate)
    REFERENCES vorna_pec.destino_abate (id_destino_abate),
  CONSTRAINT fk_dapais_pais FOREIGN KEY (id_pais)
    REFERENCES vorna_fis.pais (id_pais)
);
CREATE INDEX vorna_pec.ix_dapais_pais ON vorna_pec.destino_abate_pais (id_pais);

CREATE TABLE vorna_pec.destino_abate_class_carcaca (
  id_destino_abate_class_carcaca  NUMBER(10) NOT NULL,
  id_destino_abate                NUMBER(10) NOT NULL,
  id_idade                        NUMBER(10),
  sexo                            VARCHAR2(1),
  classificacao_idade_sexo        VARCHAR2(1),
  peso_inicial                    NUMBER(10,2),
  peso_final                      NUMBER(10,2),
  classificacao_peso              VARCHAR2(1),
  id_qualidade_carcaca            NUMBER(10),
  classificacao_qualidade         VARCHAR2(1),
  CONSTRAINT pk_destino_abate_class_carcaca PRIMARY KEY (id_destino_abate_class_carcaca),
  CONSTRAINT fk_dacc_destino FOREIGN KEY (id_destino_abate)
    REFERENCES vorna_pec.destino_abate (id_destino_abate),
  CONSTRAINT fk_dacc_idade FOREIGN KEY (id_idade)
    REFERENCES vorna_pec.idade (id_idade),
  CONSTRAINT fk_dacc_qualidade FOREIGN KEY (id_qualidade_carcaca)
    REFERENCES vorna_pec.qualidade_carcaca (id_qualidade_carcaca)
);
CREATE INDEX vorna_pec.ix_dacc_destino ON vorna_pec.destino_abate_class_carcaca (id_destino_abate);

CREATE TABLE vorna_pec.sigla_ident_rastreabilidade (
  id_sigla_ident_rastreabilidade  NUMBER(10) NOT NULL,
  sigla                           VARCHAR2(10) NOT NULL,
  identificacao_sigla             VARCHAR2(60),
  id_destino_procedencia          NUMBER(10) NOT NULL,
  CONSTRAINT pk_sigla_ident_rastreabilidade PRIMARY KEY (id_sigla_ident_rastreabilidade),
  CONSTRAINT uk_sigla_ident_rastreabilidade UNIQUE (id_destino_procedencia, sigla),
  CONSTRAINT fk_sir_procedencia FOREIGN KEY (id_destino_procedencia)
    REFERENCES vorna_pec.destino_abate (id_destino_abate)
);

CREATE VIEW vorna_pec.v_sigla_ident_rastreabilidade AS
SELECT s.id_sigla_ident_rastreabilidade,
       s.sigla,
       CAST(CASE s.sigla
              WHEN 'NR'    THEN 'Não Rastreado'
              WHEN 'SB'    THEN 'SISBOV'
              WHEN 'SB-EX' THEN 'SISBOV Exportação'
              ELSE s.sigla
            END AS VARCHAR2(60)) AS descricao_sigla,
       s.identificacao_sigla,
       s.id_destino_procedencia
  FROM vorna_pec.sigla_ident_rastreabilidade s;

-- ---------------------------------------------------------------- sequences
CREATE SEQUENCE vorna_pec.sq_destino_abate START WITH 1;
CREATE SEQUENCE vorna_pec.sq_destino_abate_procedencia START WITH 1;
CREATE SEQUENCE vorna_pec.sq_destino_abate_pais START WITH 1;
CREATE SEQUENCE vorna_pec.sq_destino_abate_class_carcaca START WITH 1;
CREATE SEQUENCE vorna_pec.sq_sigla_ident_rastreabilidade START WITH 1;

-- ---------------------------------------------------------------- triggers
-- @sqlite
-- Every change of a control-point identification is logged with the origin's id
-- after a 23-character prefix, so that the id reads from position 24 on.
CREATE TRIGGER "vorna_pec.tg_sigla_ident_rastreab_log"
AFTER UPDATE OF identificacao_sigla ON "vorna_pec.sigla_ident_rastreabilidade"
FOR EACH ROW
WHEN old.identificacao_sigla IS NOT new.identificacao_sigla
BEGIN
  INSERT INTO "vorna.parametro_log"
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  VALUES (ora_sysdate(), upper(ora_user()), 'VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE',
          'ID_DESTINO_PROCEDENCIA=' ||
            CASE WHEN new.id_destino_procedencia = CAST(new.id_destino_procedencia AS INTEGER)
                 THEN CAST(CAST(new.id_destino_procedencia AS INTEGER) AS TEXT)
                 ELSE CAST(new.id_destino_procedencia AS TEXT) END,
          'IDENTIFICACAO_SIGLA', old.identificacao_sigla, new.identificacao_sigla);
END;

-- The online accounting posting: while inconsistencies are pending, saving a
-- destination fails with the posting's marker.
CREATE TRIGGER "vorna_pec.tg_destino_abate_ctb_ins"
BEFORE INSERT ON "vorna_pec.destino_abate"
FOR EACH ROW
WHEN EXISTS (SELECT 1 FROM "vorna_fis.inconsistencia_pendente")
BEGIN
  SELECT RAISE(ABORT, 'ORA-20999: CTB_ONLINE - A contabilização on-line encontrou inconsistências.');
END;

CREATE TRIGGER "vorna_pec.tg_destino_abate_ctb_upd"
BEFORE UPDATE ON "vorna_pec.destino_abate"
FOR EACH ROW
WHEN EXISTS (SELECT 1 FROM "vorna_fis.inconsistencia_pendente")
BEGIN
  SELECT RAISE(ABORT, 'ORA-20999: CTB_ONLINE - A contabilização on-line encontrou inconsistências.');
END;
-- @end
-- @postgres
-- Every change of a control-point identification is logged with the origin's id
-- after a 23-character prefix, so that the id reads from position 24 on.
CREATE FUNCTION vorna_pec.tg_sigla_ident_rastreab_log() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO vorna.parametro_log
         (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
  VALUES (localtimestamp(0), upper(session_user::text), 'VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE',
          'ID_DESTINO_PROCEDENCIA=' || NEW.id_destino_procedencia::text,
          'IDENTIFICACAO_SIGLA', OLD.identificacao_sigla, NEW.identificacao_sigla);
  RETURN NULL;
END
$$;

CREATE TRIGGER tg_sigla_ident_rastreab_log
AFTER UPDATE OF identificacao_sigla ON vorna_pec.sigla_ident_rastreabilidade
FOR EACH ROW
WHEN (OLD.identificacao_sigla IS DISTINCT FROM NEW.identificacao_sigla)
EXECUTE FUNCTION vorna_pec.tg_sigla_ident_rastreab_log();

-- The online accounting posting: while inconsistencies are pending, saving a
-- destination fails with the posting's marker.
CREATE FUNCTION vorna_pec.tg_destino_abate_ctb() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM vorna_fis.inconsistencia_pendente) THEN
    RAISE EXCEPTION 'ORA-20999: CTB_ONLINE - A contabilização on-line encontrou inconsistências.';
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER tg_destino_abate_ctb
BEFORE INSERT OR UPDATE ON vorna_pec.destino_abate
FOR EACH ROW EXECUTE FUNCTION vorna_pec.tg_destino_abate_ctb();
-- @end

-- ---------------------------------------------------------------- routines
-- @postgres
CREATE FUNCTION vorna.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  -- dates and numbers travel as typed values: nothing to prepare
  RETURN;
END
$$;

-- The current company lives in a session setting (survives commits, as a package variable).
CREATE FUNCTION vorna.pkg_vorna__set_empresa(p_empresa double precision) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('vorna.empresa', coalesce(p_empresa::numeric::text, ''), false);
END
$$;

CREATE FUNCTION vorna.pkg_vorna__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('vorna.empresa', true), '')::numeric
$$;

CREATE FUNCTION vorna.pkg_vorna__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT r.no_insert FROM vorna.usuario_restricao r WHERE r.usuario = upper(session_user::text)
$$;

CREATE FUNCTION vorna.pkg_vorna__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT r.no_update FROM vorna.usuario_restricao r WHERE r.usuario = upper(session_user::text)
$$;

CREATE FUNCTION vorna.pkg_vorna__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT r.no_delete FROM vorna.usuario_restricao r WHERE r.usuario = upper(session_user::text)
$$;

-- The session's language (1 Portuguese, 2 Spanish, 3 English), set by the
-- host with the session; Portuguese until then.
CREATE FUNCTION vorna.pkg_vorna__set_idioma(p_idioma double precision) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('vorna.idioma', coalesce(p_idioma::numeric::text, ''), false);
END
$$;

CREATE FUNCTION vorna.pkg_vorna__get_idioma() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE nullif(current_setting('vorna.idioma', true), '')::numeric WHEN 2 THEN 2 WHEN 3 THEN 3 ELSE 1 END
$$;

-- The user's text for a raw error message, in the session's language: an
-- application error's own text, a sentence for the refusals a user can meet,
-- the raw message for anything else. The embedded backend's twin says the same.
CREATE FUNCTION vorna.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_codigo  text[];
  v_numero  integer;
  v_texto   text;
  v_linha   text;
  v_campo   text[];
  v_idioma  integer := vorna.pkg_vorna__get_idioma();
  v_textos  text[];
BEGIN
  IF p_mensagem IS NULL OR p_mensagem = '' THEN
    RETURN NULL;
  END IF;
  v_codigo := regexp_match(p_mensagem, 'ORA-([0-9]{5}):');
  IF v_codigo IS NULL THEN
    RETURN p_mensagem;
  END IF;
  v_numero := v_codigo[1]::integer;
  v_texto := substr(p_mensagem, strpos(p_mensagem, 'ORA-' || v_codigo[1] || ':'));
  IF v_numero BETWEEN 20000 AND 20999 THEN
    v_texto := regexp_replace(v_texto, '^ORA-[0-9]{5}: ?', '');
    -- the call stack lines that follow the text
    v_texto := regexp_replace(v_texto, '(\r?\n)ORA-06512:.*$', '');
    v_texto := rtrim(v_texto, E' \r\n\t');
    RETURN nullif(v_texto, '');
  END IF;
  v_linha := split_part(v_texto, E'\n', 1);
  -- codes that mean the same to a user
  v_numero := CASE v_numero WHEN 1407 THEN 1400 WHEN 54 THEN 30006 WHEN 3114 THEN 3113 WHEN 3135 THEN 3113
                            WHEN 8177 THEN 8006 ELSE v_numero END;
  IF v_numero = 1 THEN
    v_textos := ARRAY['Registro já cadastrado! Já existe um registro com estas informações.',
                      '¡Registro ya existente! Ya existe un registro con estos datos.',
                      'Record already exists! There is already a record with this information.'];
  ELSIF v_numero = 2291 THEN
    v_textos := ARRAY['Registro relacionado não encontrado! Verifique os códigos informados.',
                      '¡Registro relacionado no encontrado! Verifique los códigos informados.',
                      'Related record not found! Check the codes entered.'];
  ELSIF v_numero = 2292 THEN
    v_textos := ARRAY['Este registro não pode ser excluído, pois existem registros que dependem dele.',
                      'Este registro no puede eliminarse porque existen registros que dependen de él.',
                      'This record cannot be deleted because other records depend on it.'];
  ELSIF v_numero = 12899 THEN
    v_campo := regexp_match(v_linha, '"([^"]*)" \(maximum: ([0-9]+)\)');
    IF v_campo IS NULL OR v_campo[1] = '' THEN
      RETURN p_mensagem;
    END IF;
    v_textos := ARRAY['O valor informado para o campo %1 é maior que o permitido (máximo de %2 caracteres).',
                      'El valor informado para el campo %1 es mayor que el permitido (máximo de %2 caracteres).',
                      'The value entered for the field %1 is longer than allowed (at most %2 characters).'];
  ELSIF v_numero = 1400 THEN
    v_campo := regexp_match(v_linha, '"([^"]*)"[^"]*$');
    IF v_campo IS NULL OR v_campo[1] = '' THEN
      RETURN p_mensagem;
    END IF;
    v_textos := ARRAY['O campo %1 é obrigatório e deve ser preenchido.',
                      'El campo %1 es obligatorio y debe completarse.',
                      'The field %1 is required and must be filled in.'];
  ELSIF v_numero = 30006 THEN
    v_textos := ARRAY['O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.',
                      'El registro está siendo modificado por otro usuario. Espere unos instantes e inténtelo de nuevo.',
                      'The record is being changed by another user. Wait a moment and try again.'];
  ELSIF v_numero = 60 THEN
    v_textos := ARRAY['A operação entrou em conflito com a de outro usuário e foi cancelada. Tente novamente.',
                      'La operación entró en conflicto con la de otro usuario y fue cancelada. Inténtelo de nuevo.',
                      'The operation conflicted with another user''s and was cancelled. Try again.'];
  ELSIF v_numero = 1013 THEN
    v_textos := ARRAY['A operação demorou demais e foi cancelada. Tente novamente; se persistir, avise o suporte.',
                      'La operación tardó demasiado y fue cancelada. Inténtelo de nuevo; si persiste, avise al soporte.',
                      'The operation took too long and was cancelled. Try again; if it persists, contact support.'];
  ELSIF v_numero = 3113 THEN
    v_textos := ARRAY['A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.',
                      'Se perdió la conexión con la base de datos. Cierre el sistema y vuelva a entrar.',
                      'The connection to the database was lost. Close the system and log in again.'];
  ELSIF v_numero = 8006 THEN
    v_textos := ARRAY['O registro foi alterado ou excluído por outro usuário. Feche a tela e abra-a novamente para ver os dados atuais.',
                      'El registro fue modificado o eliminado por otro usuario. Cierre la pantalla y vuelva a abrirla para ver los datos actuales.',
                      'The record was changed or deleted by another user. Close the screen and open it again to see the current data.'];
  ELSE
    RETURN p_mensagem;
  END IF;
  v_texto := v_textos[v_idioma];
  IF v_campo IS NOT NULL THEN
    v_texto := replace(v_texto, '%1', v_campo[1]);
    IF array_length(v_campo, 1) > 1 THEN
      v_texto := replace(v_texto, '%2', v_campo[2]);
    END IF;
  END IF;
  RETURN v_texto;
END
$$;

-- Stores the inconsistencies the online posting collected (each once).
CREATE FUNCTION vorna_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO vorna_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM vorna_fis.inconsistencia_pendente p
   WHERE NOT EXISTS (SELECT 1
                       FROM vorna_fis.inconsistencia_contabilizacao i
                      WHERE i.codigo_empresa = p.codigo_empresa
                        AND i.data = p.data
                        AND i.chave IS NOT DISTINCT FROM p.chave
                        AND i.especie IS NOT DISTINCT FROM p.especie
                        AND i.documento IS NOT DISTINCT FROM p.documento
                        AND i.descricao_erro IS NOT DISTINCT FROM p.descricao_erro);
END
$$;

CREATE FUNCTION vorna_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM vorna_fis.inconsistencia_pendente;
END
$$;

-- A fraction of a day as hours and minutes ("07:30").
CREATE FUNCTION vorna.converte_numero_em_horas(p_numero double precision) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_minutos numeric;
BEGIN
  IF p_numero IS NULL THEN
    RETURN NULL;
  END IF;
  v_minutos := round(abs(p_numero::numeric) * 1440);
  RETURN CASE WHEN p_numero < 0 AND v_minutos > 0 THEN '-' ELSE '' END
      || lpad(trunc(v_minutos / 60)::text, 2, '0') || ':'
      || lpad(mod(v_minutos, 60)::text, 2, '0');
END
$$;

-- Enables a role given its password: what SET ROLE ... IDENTIFIED BY becomes.
CREATE FUNCTION vorna.habilita_papel(p_papel text, p_senha text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  v_hash varchar(200);
  v_salt text;
BEGIN
  SELECT s.senha_hash INTO v_hash FROM vorna.papel_senha s WHERE s.papel = upper(p_papel);
  -- "s1$SALT$HASH"; older databases hold the plain SHA-256
  v_salt := CASE WHEN v_hash LIKE 's1$%' THEN split_part(v_hash, '$', 2) END;
  IF v_hash IS NULL OR p_senha IS NULL
     OR (v_salt IS NULL AND v_hash <> encode(sha256(convert_to(p_senha, 'UTF8')), 'hex'))
     OR (v_salt IS NOT NULL
         AND split_part(v_hash, '$', 3) <> encode(sha256(convert_to(v_salt || p_senha, 'UTF8')), 'hex')) THEN
    RAISE EXCEPTION 'ORA-01979: senha ausente ou inválida para a atribuição ''%''', upper(p_papel);
  END IF;
END
$$;
-- @end
