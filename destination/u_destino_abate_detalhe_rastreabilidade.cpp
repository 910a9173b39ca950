// The traceability pages of the detail form: "Geral", "Rastreabilidade
// Desossa" and "Contra Marca (Shipping Mark)", and the rules by which their
// options enable, show and clear one another.
#include "destination/u_destino_abate_detalhe_controls.h"

#include "destination/hora_minuto.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vorna::destination {

using namespace detalhe;

// Builds a second page control inside tsRastreabilidadeAbate, which must already exist. The
// tsClassificacaoChile page is only added here, so that it follows tsGeral; this method puts
// nothing on it.
void TF_DestinoAbateDetalhe::criaAbaGeral() {
    auto* outer = new QVBoxLayout(tsRastreabilidadeAbate);
    outer->setContentsMargins(4, 4, 4, 4);
    PageControl2 = cria<ui::PageControl>(tsRastreabilidadeAbate, "PageControl2");
    outer->addWidget(PageControl2);
    tsGeral = PageControl2->addPage(QStringLiteral("tsGeral"), {});
    tsClassificacaoChile = PageControl2->addPage(QStringLiteral("tsClassificacaoChile"), {});

    auto* v = new QVBoxLayout(tsGeral);
    v->setContentsMargins(10, 10, 10, 10);
    DBCheckBox5 = caixaDe(tsGeral, "DBCheckBox5", "CLASSIFICA_BRINCO_DIF_DIA");
    DBCheckBox2 = caixaDe(tsGeral, "DBCheckBox2", "UTILIZA_CRONOLOGIA");
    rgFormaClassificacao = cria<ui::DBRadioGroup>(tsGeral, "rgFormaClassificacao");
    rgFormaClassificacao->setColumns(2);
    rgFormaClassificacao->setDataField(QStringLiteral("FORMA_CLASSIFICACAO_CRONOLOGIA"));
    // Captions and stored values pair up by position: choosing GTA stores G and choosing DIA
    // stores D. Both lists have to be reordered together.
    rgFormaClassificacao->setItems({QStringLiteral("GTA"), QStringLiteral("DIA")});
    rgFormaClassificacao->setValues({QStringLiteral("G"), QStringLiteral("D")});
    rgFormaClassificacao->setFixedWidth(220);
    DBCheckBox9 = caixaDe(tsGeral, "DBCheckBox9", "VALIDAR_SEXO_CARCACA_QUARTEIO");
    DBCheckBox11 = caixaDe(tsGeral, "DBCheckBox11", "EXIGE_CONFERENCIA_ASSINATURA");
    DBCheckBox12 = caixaDe(tsGeral, "DBCheckBox12", "REBAIXA_PROCEDENCIA_LOTE_AUT");
    v->addWidget(DBCheckBox5);
    v->addWidget(DBCheckBox2);
    // The 20 pixel indent shows that this choice depends on the box above it: DBCheckBox2Click
    // enables it only while DBCheckBox2 is ticked.
    auto* forma = linha({rgFormaClassificacao});
    forma->insertSpacing(0, 20);
    v->addLayout(forma);
    v->addWidget(DBCheckBox9);
    v->addWidget(DBCheckBox11);
    // Indented for the same reason: habilitaRebaixaProcedencia ties this box to DBCheckBox11, the
    // one just above.
    auto* rebaixa = linha({DBCheckBox12});
    rebaixa->insertSpacing(0, 20);
    v->addLayout(rebaixa);
    v->addStretch(1);
}

// Lays the page out in two columns. The left one holds the model, the pH ranges, the lot and the
// collection groups at their natural width; the right one holds the requirements and takes the
// spare width through its stretch of 1.
void TF_DestinoAbateDetalhe::criaAbaDesossa() {
    tsRastreabilidadeDesossa = PageControl1->addPage(QStringLiteral("tsRastreabilidadeDesossa"), {});
    QWidget* p = tsRastreabilidadeDesossa;
    auto* cols = new QHBoxLayout(p);
    cols->setContentsMargins(6, 6, 6, 6);
    auto* esquerda = new QVBoxLayout();
    auto* direita = new QVBoxLayout();
    cols->addLayout(esquerda, 0);
    cols->addLayout(direita, 1);

    rgModeloRastreabilidade = cria<ui::DBRadioGroup>(p, "rgModeloRastreabilidade");
    rgModeloRastreabilidade->setColumns(3);
    rgModeloRastreabilidade->setDataField(QStringLiteral("MODELO_RASTREABILIDADE"));
    // Only the stored values are given here, without captions. Whoever sets the captions has to
    // keep this order, S, B, N, since the two lists match by position.
    rgModeloRastreabilidade->setValues({QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("N")});
    esquerda->addWidget(rgModeloRastreabilidade);

    DBCheckBox8 = caixaDe(p, "DBCheckBox8", "DESCLASSIFICA_PH");
    esquerda->addWidget(DBCheckBox8);
    gbFaixasAceitas = cria<QGroupBox>(p, "gbFaixasAceitas");
    {
        auto* g = new QGridLayout(gbFaixasAceitas);
        // The four limits are created in reading order, matured row first, because Qt takes the
        // order of creation as the default tab order. habilitaFaixasPH later switches all four
        // together.
        edtMinimoPhMaturado = editDe(gbFaixasAceitas, "edtMinimoPhMaturado", "MINIMO_PH_MATURADO", 60);
        edtLimitePhMaturado = editDe(gbFaixasAceitas, "edtLimitePhMaturado", "LIMITE_PH_MATURADO", 60);
        edtMinimoPh = editDe(gbFaixasAceitas, "edtMinimoPh", "MINIMO_PH", 60);
        edtLimitePh = editDe(gbFaixasAceitas, "edtLimitePh", "LIMITE_PH", 60);
        auto* maturada = cria<QLabel>(gbFaixasAceitas, "lblCamaraMaturada");
        auto* semMaturacao = cria<QLabel>(gbFaixasAceitas, "lblCamaraSemMaturacao");
        // Each row reads as a closed interval: the chamber, then >= the minimum and <= the limit.
        g->addWidget(maturada, 0, 0);
        g->addWidget(new QLabel(QStringLiteral(">="), gbFaixasAceitas), 0, 1);
        g->addWidget(edtMinimoPhMaturado, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("<="), gbFaixasAceitas), 0, 3);
        g->addWidget(edtLimitePhMaturado, 0, 4);
        g->addWidget(semMaturacao, 1, 0);
        g->addWidget(new QLabel(QStringLiteral(">="), gbFaixasAceitas), 1, 1);
        g->addWidget(edtMinimoPh, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("<="), gbFaixasAceitas), 1, 3);
        g->addWidget(edtLimitePh, 1, 4);
    }
    esquerda->addWidget(gbFaixasAceitas);

    gbLote = cria<QGroupBox>(p, "gbLote");
    {
        auto* g = new QGridLayout(gbLote);
        chkControleSeparacao = caixaDe(gbLote, "chkControleSeparacao", "UTILIZA_SEPARACAO_LOTE");
        lblQtdeMaxima = cria<QLabel>(gbLote, "lblQtdeMaxima");
        edtQtdeMaximaLote = editDe(gbLote, "edtQtdeMaximaLote", "QTDE_MAXIMA_KG_LOTE", 90);
        lblKg = cria<QLabel>(gbLote, "lblKg");
        chkControleLotePorOP = caixaDe(gbLote, "chkControleLotePorOP", "CONTROLE_LOTE_POR_OP");
        lblFormatacaoLote = cria<QLabel>(gbLote, "lblFormatacaoLote");
        edtFormatacaoLote = editDe(gbLote, "edtFormatacaoLote", "FORMATACAO_LOTE", 120);
        lblTempoParada = cria<QLabel>(gbLote, "lblTempoParada");
        edtTempoParada = cria<ui::DBMaskedEdit>(gbLote, "edtTempoParada");
        // The edit is bound to the text form of the stop time. The value in days goes to another
        // field, TEMPO_PARADA_LOTE, which edtTempoParadaExit writes when the user leaves the edit.
        edtTempoParada->setDataField(QStringLiteral("DESC_TEMPO_PARADA_LOTE"));
        edtTempoParada->setEditMask(QString::fromLatin1(kMascaraTempoParada));
        edtTempoParada->setFixedWidth(60);
        lblMin = cria<QLabel>(gbLote, "lblMin");
        g->addWidget(chkControleSeparacao, 0, 0, 1, 3);
        g->addWidget(lblQtdeMaxima, 1, 0);
        // An edit and its unit share one cell through linha, so the unit stays next to the number
        // instead of aligning to a grid column of its own.
        g->addLayout(linha({edtQtdeMaximaLote, lblKg}), 1, 1);
        g->addWidget(chkControleLotePorOP, 2, 0, 1, 3);
        g->addWidget(lblFormatacaoLote, 3, 0);
        g->addLayout(linha({edtFormatacaoLote}), 3, 1);
        g->addWidget(lblTempoParada, 4, 0);
        g->addLayout(linha({edtTempoParada, lblMin}), 4, 1);
    }
    esquerda->addWidget(gbLote);

    gbColeta = cria<QGroupBox>(p, "gbColeta");
    {
        auto* g = new QVBoxLayout(gbColeta);
        chkUtilizaColetaLote = caixaDe(gbColeta, "chkUtilizaColetaLote", "UTILIZA_COLETA_LOTE");
        chkPrimeiraCaixa = caixaDe(gbColeta, "chkPrimeiraCaixa", "COLETA_PRIMEIRA_CAIXA_LOTE");
        chkColetaAleatoria = caixaDe(gbColeta, "chkColetaAleatoria", "COLETA_ALEATORIA_CAIXA_LOTE");
        edtQtdeCaixaColeta = editDe(gbColeta, "edtQtdeCaixaColeta", "QTDE_CAIXA_COLETA_LOTE", 50);
        lblCaixas = cria<QLabel>(gbColeta, "lblCaixas");
        chkUltimaCaixa = caixaDe(gbColeta, "chkUltimaCaixa", "COLETA_ULTIMA_CAIXA_LOTE");
        g->addWidget(chkUtilizaColetaLote);
        g->addWidget(chkPrimeiraCaixa);
        // The quantity sits on the row of the random collection box because it belongs to that
        // choice alone; it is enabled only when this box and chkUtilizaColetaLote are both ticked.
        g->addLayout(linha({chkColetaAleatoria, edtQtdeCaixaColeta, lblCaixas}));
        g->addWidget(chkUltimaCaixa);
    }
    esquerda->addWidget(gbColeta);
    // Takes up the spare height so that the groups above stay packed at the top.
    esquerda->addStretch(1);

    gbExigencias = cria<QGroupBox>(p, "gbExigencias");
    auto* e = new QGridLayout(gbExigencias);
    e->setVerticalSpacing(3);
    QWidget* x = gbExigencias;
    DBCheckBox10 = caixaDe(x, "DBCheckBox10", "DATA_ABATE");
    DBCheckBox13 = caixaDe(x, "DBCheckBox13", "PH");
    DBCheckBox6 = caixaDe(x, "DBCheckBox6", "TEMPO_MATURACAO");
    edtQuantidadeTempo = editDe(x, "edtQuantidadeTempo", "QUANTIDADE_TEMPO", 50);
    lblHoras = cria<QLabel>(x, "lblHoras");
    DBCheckBox15 = caixaDe(x, "DBCheckBox15", "CLASSIFICADO_ABATE");
    DBCheckBox7 = caixaDe(x, "DBCheckBox7", "IMPRIME_ETIQUETA");
    lblLayout = cria<QLabel>(x, "lblLayout");
    DBEdit4 = editDe(x, "DBEdit4", "LAYOUT_ETIQUETA", 60);
    b_Layout = botaoPesquisa(x, "b_Layout");
    DBCheckBox16 = caixaDe(x, "DBCheckBox16", "UTILIZA_CONTROLE_PECA");
    DBCheckBox17 = caixaDe(x, "DBCheckBox17", "DATA_PRODUCAO_DATA_ABATE");
    DBCheckBox18 = caixaDe(x, "DBCheckBox18", "LOTE_ABATE_TESTEIRA");
    DBCheckBox19 = caixaDe(x, "DBCheckBox19", "EXIGE_ETIQUETA_INTERNA");
    ckCronologia = caixaDe(x, "ckCronologia", "EXIGENCIA_CRONOLOGIA");
    gbCronologia = cria<QGroupBox>(x, "gbCronologia");
    {
        auto* g = new QGridLayout(gbCronologia);
        g->setVerticalSpacing(2);
        lblInicioFaixa = cria<QLabel>(gbCronologia, "lblInicioFaixa");
        lblFimFaixa = cria<QLabel>(gbCronologia, "lblFimFaixa");
        lblMotivoCronologia = cria<QLabel>(gbCronologia, "lblMotivoCronologia");
        edtMesMinimo = editDe(gbCronologia, "edtMesMinimo", "MES_MININO_CRONOLOGIA", 50);
        edtMesMaximo = editDe(gbCronologia, "edtMesMaximo", "MES_MAXIMO_CRONOLOGIA", 50);
        edtMotivoCronologia = editDe(gbCronologia, "edtMotivoCronologia", "MOTIVO_DESCLASS_CRONOLOGIA", 60);
        btnMotivo = botaoPesquisa(gbCronologia, "btnMotivo");
        edtDescricaoMotivo = editDe(gbCronologia, "edtDescricaoMotivo", "DESCRICAO_MOTIVO");
        // The description is written by edtMotivoCronologiaExit, not typed. Besides being
        // read-only it refuses the focus, so tabbing goes past it, and it gets the background of a
        // field that is switched off.
        edtDescricaoMotivo->setReadOnly(true);
        edtDescricaoMotivo->setFocusPolicy(Qt::NoFocus);
        pintaFundo(edtDescricaoMotivo, false);
        g->addWidget(lblInicioFaixa, 0, 0);
        g->addWidget(lblFimFaixa, 0, 1);
        // Spans the three columns below it: code, search button and description.
        g->addWidget(lblMotivoCronologia, 0, 2, 1, 3);
        g->addWidget(edtMesMinimo, 1, 0);
        g->addWidget(edtMesMaximo, 1, 1);
        g->addWidget(edtMotivoCronologia, 1, 2);
        g->addWidget(btnMotivo, 1, 3);
        g->addWidget(edtDescricaoMotivo, 1, 4);
        g->setColumnStretch(4, 1);
    }
    lblTextoAdicional = cria<QLabel>(x, "lblTextoAdicional");
    edtTextoAdicional = editDe(x, "edtTextoAdicional", "TEXTO_ADICIONAL");
    ckbGerarProducaoBloqueada = caixaDe(x, "ckbGerarProducaoBloqueada", "GERAR_PRODUCAO_BLOQUEADA");
    lblSetorResponsavel = cria<QLabel>(x, "lblSetorResponsavel");
    edtSetorResponsavel = editDe(x, "edtSetorResponsavel", "CODIGO_SETOR_INDUSTRIA", 60);
    btnSetorResponsavel = botaoPesquisa(x, "btnSetorResponsavel");
    edtDescricaoSetor = editDe(x, "edtDescricaoSetor", "DESCRICAO_SETOR_INDUSTRIA");
    lblMotivoBloqueio = cria<QLabel>(x, "lblMotivoBloqueio");
    edtMotivoBloqueio = editDe(x, "edtMotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO", 60);
    btnMotivoBloqueio = botaoPesquisa(x, "btnMotivoBloqueio");
    edtDescricaoMotivoBloqueio = editDe(x, "edtDescricaoMotivoBloqueio", "DESCRICAO_MOTIVO_BLOQUEIO");
    // Both descriptions are filled by resolveCodigoBloqueio from their codes, so they are shown in
    // the same way as the chronology description: read-only, skipped by the focus and painted as
    // inactive.
    for (ui::DBEdit* d : {edtDescricaoSetor, edtDescricaoMotivoBloqueio}) {
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        pintaFundo(d, false);
    }
    lblObservacao = cria<QLabel>(x, "lblObservacao");
    memObservacaoBloqueio = cria<ui::DBMemo>(x, "memObservacaoBloqueio");
    memObservacaoBloqueio->setDataField(QStringLiteral("OBSERVACAO_BLOQUEIO"));
    memObservacaoBloqueio->setFixedHeight(44);

    // r is the next free row and goes up with the last widget of each row, so a row can be
    // inserted without renumbering those below it.
    int r = 0;
    e->addWidget(DBCheckBox10, r++, 0, 1, 4);
    e->addWidget(DBCheckBox13, r++, 0, 1, 4);
    e->addLayout(linha({DBCheckBox6, edtQuantidadeTempo, lblHoras}), r++, 0, 1, 4);
    e->addWidget(DBCheckBox15, r++, 0, 1, 4);
    e->addLayout(linha({DBCheckBox7, lblLayout, DBEdit4, b_Layout}), r++, 0, 1, 4);
    e->addWidget(DBCheckBox16, r++, 0, 1, 4);
    e->addWidget(DBCheckBox17, r++, 0, 1, 4);
    e->addWidget(DBCheckBox18, r++, 0, 1, 4);
    e->addWidget(DBCheckBox19, r++, 0, 1, 4);
    e->addWidget(ckCronologia, r++, 0, 1, 4);
    e->addWidget(gbCronologia, r++, 0, 1, 4);
    e->addWidget(lblTextoAdicional, r++, 0, 1, 4);
    e->addWidget(edtTextoAdicional, r++, 0, 1, 4);
    e->addWidget(ckbGerarProducaoBloqueada, r++, 0, 1, 4);
    // The four widgets of the sector share row 14, so only the last one increments r; the blocking
    // reason does the same on row 15. An increment on an earlier widget would split the line in
    // two.
    e->addWidget(lblSetorResponsavel, r, 0);
    e->addWidget(edtSetorResponsavel, r, 1);
    e->addWidget(btnSetorResponsavel, r, 2);
    e->addWidget(edtDescricaoSetor, r++, 3);
    e->addWidget(lblMotivoBloqueio, r, 0);
    e->addWidget(edtMotivoBloqueio, r, 1);
    e->addWidget(btnMotivoBloqueio, r, 2);
    e->addWidget(edtDescricaoMotivoBloqueio, r++, 3);
    e->addWidget(lblObservacao, r++, 0, 1, 4);
    e->addWidget(memObservacaoBloqueio, r++, 0, 1, 4);
    // Column 3 holds the two descriptions, the only parts of those rows that gain from extra
    // width.
    e->setColumnStretch(3, 1);
    // By now r is 18, one past the memo on row 17. Stretching that empty row absorbs the spare
    // height and keeps the real rows together.
    e->setRowStretch(r, 1);
    direita->addWidget(gbExigencias);
}

void TF_DestinoAbateDetalhe::criaAbaContraMarca() {
    tsContraMarca = PageControl1->addPage(QStringLiteral("tsContraMarca"), {});
    auto* g = new QGridLayout(tsContraMarca);
    g->setContentsMargins(10, 10, 10, 10);
    chkContraMarca = caixaDe(tsContraMarca, "chkContraMarca", "EXIGE_CONTROLE_CONTRA_MARCA");
    lblVolumeMaximo = cria<QLabel>(tsContraMarca, "lblVolumeMaximo");
    edtVolumeMaximo = editDe(tsContraMarca, "edtVolumeMaximo", "VOLUME_MAXIMO_CONTRA_MARCA", 90);
    lblCaixasContraMarca = cria<QLabel>(tsContraMarca, "lblCaixasContraMarca");
    lblPesoMaximo = cria<QLabel>(tsContraMarca, "lblPesoMaximo");
    edtPesoMaximo = editDe(tsContraMarca, "edtPesoMaximo", "PESO_MAXIMO_CONTRA_MARCA", 90);
    lblKgContraMarca = cria<QLabel>(tsContraMarca, "lblKgContraMarca");
    g->addWidget(chkContraMarca, 0, 0, 1, 3);
    g->addWidget(lblVolumeMaximo, 1, 0);
    g->addLayout(linha({edtVolumeMaximo, lblCaixasContraMarca}), 1, 1);
    g->addWidget(lblPesoMaximo, 2, 0);
    g->addLayout(linha({edtPesoMaximo, lblKgContraMarca}), 2, 1);
    g->setColumnStretch(1, 1);
    // Row 3 holds nothing; it takes the spare height so that the three rows above stay at the top.
    g->setRowStretch(3, 1);
}

// ---------------------------------------------------------------- option dependencies

void TF_DestinoAbateDetalhe::mostraHoras(bool visivel) { mostra({edtQuantidadeTempo, lblHoras}, visivel); }

// Hides the layout edit, its label and its search button as a unit, where most of the other rules
// on these pages disable their fields and leave them in view.
void TF_DestinoAbateDetalhe::mostraLayout(bool visivel) { mostra({DBEdit4, lblLayout, b_Layout}, visivel); }

// Only enables or disables the choice; the stored form of classification is kept when the box is
// unticked.
void TF_DestinoAbateDetalhe::DBCheckBox2Click(QObject*) { rgFormaClassificacao->setEnabled(DBCheckBox2->isChecked()); }

void TF_DestinoAbateDetalhe::DBCheckBox6Click(QObject*) {
    const bool ticked = DBCheckBox6->isChecked();
    mostraHoras(ticked);
    // A value that can no longer be seen must not be saved, so unticking clears the hours. This
    // happens only while the record is being edited, so that merely showing a record changes its
    // visibility and not its data. The null test avoids a needless write.
    if (!ticked && editando() && !MainTable->fieldByName("QUANTIDADE_TEMPO").isNull())
        MainTable->fieldByName("QUANTIDADE_TEMPO").clear();
}

void TF_DestinoAbateDetalhe::DBCheckBox7Click(QObject*) {
    const bool ticked = DBCheckBox7->isChecked();
    mostraLayout(ticked);
    // Same rule as for the hours: the hidden layout code is dropped, but only during an edit and
    // only if there is one.
    if (!ticked && editando() && !MainTable->fieldByName("LAYOUT_ETIQUETA").isNull())
        MainTable->fieldByName("LAYOUT_ETIQUETA").clear();
}

void TF_DestinoAbateDetalhe::DBCheckBox8Click(QObject*) { habilitaFaixasPH(); }

void TF_DestinoAbateDetalhe::DBCheckBox11Click(QObject*) { habilitaRebaixaProcedencia(); }

void TF_DestinoAbateDetalhe::DBCheckBox14Click(QObject*) { aplicaRegraChile(); }

void TF_DestinoAbateDetalhe::aplicaRegraChile() {
    // The tick alone decides whether the grid can be edited, while the three buttons also need a
    // stored record and permission to write.
    const bool usa = DBCheckBox14->isChecked();
    grdClassificacaoChile->setReadOnly(!usa);
    // A row is written as it is posted: only for a stored origin.
    habilita({btnAddClassif, btnAltClassif, btnExcluiClassi}, usa && registroGravado() && podeGravar());
}

// Enables the four pH limits and matches their background to that state. The values stay in the
// record when the box is unticked, unlike the hours and the layout.
void TF_DestinoAbateDetalhe::habilitaFaixasPH() {
    const bool ticked = DBCheckBox8->isChecked();
    for (ui::DBEdit* e : {edtMinimoPhMaturado, edtLimitePhMaturado, edtMinimoPh, edtLimitePh}) {
        e->setEnabled(ticked);
        pintaFundo(e, ticked);
    }
}

// DBCheckBox12 makes sense only under DBCheckBox11. Ticking the latter just makes the former
// available, with whatever value it has; unticking also switches it off in the record.
void TF_DestinoAbateDetalhe::habilitaRebaixaProcedencia() {
    if (DBCheckBox11->isChecked()) {
        DBCheckBox12->setEnabled(true);
        return;
    }
    // The flag is set to 0 rather than cleared, and only when it holds something else, so a record
    // that already has 0 is not modified.
    if (editando() && MainTable->fieldByName("REBAIXA_PROCEDENCIA_LOTE_AUT").asFloat() != 0)
        MainTable->fieldByName("REBAIXA_PROCEDENCIA_LOTE_AUT").setAsFloat(0);
    DBCheckBox12->setEnabled(false);
}

// Carries the tick into the record itself, entering edit mode if needed, instead of only adjusting
// the controls. It does nothing while the form is not showing or there is no current row.
void TF_DestinoAbateDetalhe::ckCronologiaClick(QObject*) {
    if (!mostrando() || !temLinhaCorrente()) return;
    const int valor = ckCronologia->isChecked() ? 1 : 0;
    db::Field& field = MainTable->fieldByName("EXIGENCIA_CRONOLOGIA");
    // A null flag differs from 0: with the box unticked, null is written as 0, while a stored 0 is
    // left alone and does not start an edit.
    if (field.isNull() || field.asInteger() != valor) {
        if (!MainTable->editing()) MainTable->edit();
        field.setAsInteger(valor);
    }
    // Has to come after the write, because habilitaCronologia reads the field and not the box.
    habilitaCronologia();
}

void TF_DestinoAbateDetalhe::habilitaCronologia() {
    if (!mostrando() || !temLinhaCorrente()) return;
    // The state comes from the record, so this can be called without a click, and only the value 1
    // enables the group.
    const bool sim = MainTable->fieldByName("EXIGENCIA_CRONOLOGIA").asInteger() == 1;
    habilita({gbCronologia, edtMesMinimo, edtMesMaximo, edtMotivoCronologia, btnMotivo}, sim);
}

// One box governs the whole lot group, including chkControleLotePorOP and the labels. Nothing is
// cleared, so ticking it again brings back the earlier values.
void TF_DestinoAbateDetalhe::chkControleSeparacaoClick(QObject*) {
    const bool sim = chkControleSeparacao->isChecked();
    habilita({lblQtdeMaxima, edtQtdeMaximaLote, lblKg, lblFormatacaoLote, edtFormatacaoLote, lblTempoParada,
              edtTempoParada, lblMin, chkControleLotePorOP},
             sim);
}

void TF_DestinoAbateDetalhe::chkUtilizaColetaLoteClick(QObject*) {
    const bool sim = chkUtilizaColetaLote->isChecked();
    habilita({chkPrimeiraCaixa, chkColetaAleatoria, chkUltimaCaixa}, sim);
    // The quantity needs both ticks: with collection on but random collection off, the three
    // choices become available and the quantity stays disabled.
    habilita({edtQtdeCaixaColeta, lblCaixas}, sim && chkColetaAleatoria->isChecked());
}

void TF_DestinoAbateDetalhe::chkColetaAleatoriaClick(QObject*) {
    // Tests the same two boxes as chkUtilizaColetaLoteClick, so the quantity ends up in the same
    // state whichever of them was clicked last.
    habilita({edtQtdeCaixaColeta, lblCaixas}, chkColetaAleatoria->isChecked() && chkUtilizaColetaLote->isChecked());
}

// Brings the lot and collection controls in line with their boxes without a click, by calling the
// handlers directly. They only read ticks and set enabled states, so running them again does no
// harm.
void TF_DestinoAbateDetalhe::aplicaRegrasLote() {
    chkUtilizaColetaLoteClick(chkUtilizaColetaLote);
    chkControleSeparacaoClick(chkControleSeparacao);
    chkColetaAleatoriaClick(chkColetaAleatoria);
}

// Enables the two maximums and paints them to match; their values are kept when the box is
// unticked.
void TF_DestinoAbateDetalhe::chkContraMarcaClick(QObject*) {
    const bool sim = chkContraMarca->isChecked();
    for (ui::DBEdit* e : {edtVolumeMaximo, edtPesoMaximo}) {
        e->setEnabled(sim);
        pintaFundo(e, sim);
    }
}

void TF_DestinoAbateDetalhe::ckbGerarProducaoBloqueadaClick(QObject*) {
    habilitaProducaoBloqueada(ckbGerarProducaoBloqueada->isChecked());
}

void TF_DestinoAbateDetalhe::habilitaProducaoBloqueada(bool habilitaCampos) {
    // Outside an edit nothing changes, neither the controls nor the data, because the clearing
    // below would otherwise write to a record that is only being viewed.
    if (!mostrando() || !editando()) return;
    edtSetorResponsavel->setReadOnly(!habilitaCampos);
    edtMotivoBloqueio->setReadOnly(!habilitaCampos);
    memObservacaoBloqueio->setReadOnly(!habilitaCampos);
    // The list type is spelled out because the edits and the memo have different pointer types,
    // from which a plain braced list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{edtSetorResponsavel, edtMotivoBloqueio, memObservacaoBloqueio})
        pintaFundo(w, habilitaCampos);
    // The disabled state matters beyond the mouse: the click handlers test it, and that is what
    // stops F3 in these edits.
    btnSetorResponsavel->setEnabled(habilitaCampos);
    btnMotivoBloqueio->setEnabled(habilitaCampos);
    if (habilitaCampos) return;
    // Switching off blocked production empties its details, the descriptions along with the codes,
    // so that none of them stays behind in the record. Fields that are already null are skipped.
    for (const char* name : {"CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO",
                             "DESCRICAO_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
        if (!MainTable->fieldByName(name).isNull()) MainTable->fieldByName(name).clear();
}

}  // namespace vorna::destination
