-- Host database on SQLite: the host ERP's Oracle schemas, one file.
-- A schema-qualified object is one identifier in lower case ("vorna_pec.destino_abate");
-- columns keep Oracle's declared types (NUMBER, VARCHAR2, DATE, BLOB) so that the engine
-- reads them as Oracle would; dates are text "YYYY-MM-DD HH:MM:SS".
-- Sequences are made with ora_create_sequence (the engine keeps them in the file).

-- ---------------------------------------------------------------- vorna
-- Each row belongs to the session that wrote it (vorna.pkg_vorna.get_sessao),
-- so workstations sharing the file never read each other's handover.
CREATE TABLE "vorna.vorna_session" (
  name     VARCHAR2(100) NOT NULL,
  c_value  VARCHAR2(4000),
  n_value  NUMBER,
  sessao   VARCHAR2(40) DEFAULT ("vorna.pkg_vorna.get_sessao"())
);
CREATE INDEX "vorna.ix_vorna_session_name" ON "vorna.vorna_session" (name);

-- Rights a user is denied (1 = denied); a user without a row has every right.
CREATE TABLE "vorna.usuario_restricao" (
  usuario    VARCHAR2(30) NOT NULL,
  no_insert  NUMBER(1) DEFAULT 0,
  no_update  NUMBER(1) DEFAULT 0,
  no_delete  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_usuario_restricao PRIMARY KEY (usuario)
);

-- Password hashes of the roles an application may enable: "s1$SALT$HASH",
-- HASH the SHA-256 (hex) of SALT followed by the password.
CREATE TABLE "vorna.papel_senha" (
  papel       VARCHAR2(30) NOT NULL,
  senha_hash  VARCHAR2(200) NOT NULL,
  CONSTRAINT pk_papel_senha PRIMARY KEY (papel)
);

CREATE TABLE "vorna.parametro_log" (
  data_alteracao  DATE NOT NULL,
  usuario         VARCHAR2(30) NOT NULL,
  nome_tabela     VARCHAR2(61) NOT NULL,
  chave_tabela    VARCHAR2(200) NOT NULL,
  nome_campo      VARCHAR2(30) NOT NULL,
  valor_anterior  VARCHAR2(4000),
  valor_atual     VARCHAR2(4000)
);
CREATE INDEX "vorna.ix_parametro_log_tabela" ON "vorna.parametro_log" (nome_tabela, chave_tabela);

-- ---------------------------------------------------------------- vorna_fis
CREATE TABLE "vorna_fis.empresa" (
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

CREATE TABLE "vorna_fis.pais" (
  id_pais      NUMBER(10) NOT NULL,
  codigo_pais  NUMBER(5) NOT NULL,
  descricao    VARCHAR2(60) NOT NULL,
  sigla        VARCHAR2(3),
  CONSTRAINT pk_pais PRIMARY KEY (id_pais)
);
CREATE INDEX "vorna_fis.ix_pais_codigo" ON "vorna_fis.pais" (codigo_pais);

CREATE TABLE "vorna_fis.inconsistencia_contabilizacao" (
  codigo_empresa  NUMBER(5) NOT NULL,
  data            DATE NOT NULL,
  chave           NUMBER(10),
  especie         VARCHAR2(30),
  documento       VARCHAR2(30),
  descricao_erro  VARCHAR2(4000),
  CONSTRAINT fk_inconsistencia_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES "vorna_fis.empresa" (codigo_empresa)
);

-- Inconsistencies the online posting will find on the next save (prepared and
-- committed by the host beforehand); while any is here, saving a destination fails.
CREATE TABLE "vorna_fis.inconsistencia_pendente" (
  codigo_empresa  NUMBER(5) NOT NULL,
  data            DATE NOT NULL,
  chave           NUMBER(10),
  especie         VARCHAR2(30),
  documento       VARCHAR2(30),
  descricao_erro  VARCHAR2(4000),
  CONSTRAINT fk_inconsist_pend_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES "vorna_fis.empresa" (codigo_empresa)
);

-- ---------------------------------------------------------------- vorna_pcp
CREATE TABLE "vorna_pcp.setor_industria" (
  id_setor_industria  NUMBER(10) NOT NULL,
  codigo_setor        NUMBER(5) NOT NULL,
  descricao           VARCHAR2(60) NOT NULL,
  ativo               NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_setor_industria PRIMARY KEY (id_setor_industria),
  CONSTRAINT uk_setor_industria_codigo UNIQUE (codigo_setor)
);

CREATE TABLE "vorna_pcp.motivo_bloqueio" (
  id_motivo_bloqueio      NUMBER(10) NOT NULL,
  codigo_motivo_bloqueio  NUMBER(5) NOT NULL,
  descricao               VARCHAR2(60) NOT NULL,
  tipo                    VARCHAR2(1) NOT NULL,
  ativo                   NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_motivo_bloqueio PRIMARY KEY (id_motivo_bloqueio),
  CONSTRAINT uk_motivo_bloqueio_codigo UNIQUE (tipo, codigo_motivo_bloqueio)
);

-- ---------------------------------------------------------------- vorna_ven
CREATE TABLE "vorna_ven.layout_exp" (
  id_layout_exp  NUMBER(10) NOT NULL,
  descricao      VARCHAR2(60) NOT NULL,
  ativo          NUMBER(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_layout_exp PRIMARY KEY (id_layout_exp)
);

-- ---------------------------------------------------------------- vorna_pec
CREATE TABLE "vorna_pec.parametros" (
  codigo_empresa                 NUMBER(5) NOT NULL,
  local_imp_etq_rastreabilidade  NUMBER(1) DEFAULT 0,
  modo_classificacao_final       NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_parametros PRIMARY KEY (codigo_empresa),
  CONSTRAINT fk_parametros_empresa FOREIGN KEY (codigo_empresa)
    REFERENCES "vorna_fis.empresa" (codigo_empresa)
);

CREATE TABLE "vorna_pec.motivo_desclassificacao" (
  sigla             VARCHAR2(10) NOT NULL,
  descricao         VARCHAR2(100) NOT NULL,
  ativo             NUMBER(1) DEFAULT 1 NOT NULL,
  visib_cronologia  NUMBER(1) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_motivo_desclassificacao PRIMARY KEY (sigla)
);

CREATE TABLE "vorna_pec.idade" (
  id_idade      NUMBER(10) NOT NULL,
  codigo_idade  NUMBER(5) NOT NULL,
  descricao     VARCHAR2(60) NOT NULL,
  CONSTRAINT pk_idade PRIMARY KEY (id_idade),
  CONSTRAINT uk_idade_codigo UNIQUE (codigo_idade)
);

CREATE TABLE "vorna_pec.qualidade_carcaca" (
  id_qualidade_carcaca  NUMBER(10) NOT NULL,
  descricao             VARCHAR2(60) NOT NULL,
  CONSTRAINT pk_qualidade_carcaca PRIMARY KEY (id_qualidade_carcaca)
);

CREATE TABLE "vorna_pec.destino_abate" (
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
CREATE INDEX "vorna_pec.ix_destino_abate_classif" ON "vorna_pec.destino_abate" (classificacao_rastreabilidade);

CREATE TABLE "vorna_pec.destino_abate_procedencia" (
  id_destino_abate_procedencia  NUMBER(10) NOT NULL,
  id_destino_abate              NUMBER(10) NOT NULL,
  id_destino_procedencia        NUMBER(10) NOT NULL,
  permitir                      NUMBER(1) DEFAULT 0,
  exige_classificacao_chile     NUMBER(1) DEFAULT 0,
  classificacoes_permitidas     VARCHAR2(30),
  CONSTRAINT pk_destino_abate_procedencia PRIMARY KEY (id_destino_abate_procedencia),
  CONSTRAINT uk_destino_abate_procedencia UNIQUE (id_destino_abate, id_destino_procedencia),
  CONSTRAINT fk_dap_destino FOREIGN KEY (id_destino_abate)
    REFERENCES "vorna_pec.destino_abate" (id_destino_abate),
  CONSTRAINT fk_dap_procedencia FOREIGN KEY (id_destino_procedencia)
    REFERENCES "vorna_pec.destino_abate" (id_destino_abate)
);
CREATE INDEX "vorna_pec.ix_dap_procedencia" ON "vorna_pec.destino_abate_procedencia" (id_destino_procedencia);

CREATE TABLE "vorna_pec.destino_abate_pais" (
  id_destino_abate_pais  NUMBER(10) NOT NULL,
  id_destino_abate       NUMBER(10) NOT NULL,
  id_pais                NUMBER(10) NOT NULL,
  CONSTRAINT pk_destino_abate_pais PRIMARY KEY (id_destino_abate_pais),
  CONSTRAINT uk_destino_abate_pais UNIQUE (id_destino_abate, id_pais),
  CONSTRAINT fk_dapais_destino FOREIGN KEY (id_destino_abate)
    REFERENCES "vorna_pec.destino_abate" (id_destino_abate),
  CONSTRAINT fk_dapais_pais FOREIGN KEY (id_pais)
    REFERENCES "vorna_fis.pais" (id_pais)
);
CREATE INDEX "vorna_pec.ix_dapais_pais" ON "vorna_pec.destino_abate_pais" (id_pais);

CREATE TABLE "vorna_pec.destino_abate_class_carcaca" (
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
    REFERENCES "vorna_pec.destino_abate" (id_destino_abate),
  CONSTRAINT fk_dacc_idade FOREIGN KEY (id_idade)
    REFERENCES "vorna_pec.idade" (id_idade),
  CONSTRAINT fk_dacc_qualidade FOREIGN KEY (id_qualidade_carcaca)
    REFERENCES "vorna_pec.qualidade_carcaca" (id_qualidade_carcaca)
);
CREATE INDEX "vorna_pec.ix_dacc_destino" ON "vorna_pec.destino_abate_class_carcaca" (id_destino_abate);

CREATE TABLE "vorna_pec.sigla_ident_rastreabilidade" (
  id_sigla_ident_rastreabilidade  NUMBER(10) NOT NULL,
  sigla                           VARCHAR2(10) NOT NULL,
  identificacao_sigla             VARCHAR2(60),
  id_destino_procedencia          NUMBER(10) NOT NULL,
  CONSTRAINT pk_sigla_ident_rastreabilidade PRIMARY KEY (id_sigla_ident_rastreabilidade),
  CONSTRAINT uk_sigla_ident_rastreabilidade UNIQUE (id_destino_procedencia, sigla),
  CONSTRAINT fk_sir_procedencia FOREIGN KEY (id_destino_procedencia)
    REFERENCES "vorna_pec.destino_abate" (id_destino_abate)
);

CREATE VIEW "vorna_pec.v_sigla_ident_rastreabilidade" AS
SELECT s.id_sigla_ident_rastreabilidade,
       s.sigla,
       CASE s.sigla
         WHEN 'NR'    THEN 'Não Rastreado'
         WHEN 'SB'    THEN 'SISBOV'
         WHEN 'SB-EX' THEN 'SISBOV Exportação'
         ELSE s.sigla
       END AS descricao_sigla,
       s.identificacao_sigla,
       s.id_destino_procedencia
  FROM "vorna_pec.sigla_ident_rastreabilidade" s;

-- ---------------------------------------------------------------- triggers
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

-- ---------------------------------------------------------------- sequences
SELECT ora_create_sequence('vorna_pec.sq_destino_abate', 1);
SELECT ora_create_sequence('vorna_pec.sq_destino_abate_procedencia', 1);
SELECT ora_create_sequence('vorna_pec.sq_destino_abate_pais', 1);
SELECT ora_create_sequence('vorna_pec.sq_destino_abate_class_carcaca', 1);
SELECT ora_create_sequence('vorna_pec.sq_sigla_ident_rastreabilidade', 1);
