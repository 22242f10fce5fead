// The questionnaire import: a CSV file of company questionnaires and local
// units, checked field by field against the layout tables, one transaction
// per record, with a log of everything it did.
#include "core/common/base/VexErro.h"
#include "core/common/db/Transacao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/maquina/IdentificacaoMaquina.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/ImportacaoCsv.h"
#include "core/common/valida/NumeroLogradouro.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/TdmForm.h"
#include "core/install/Esquema.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace vex
{
namespace
{

const QString Nulo = QStringLiteral("null");
// A reference to the shared margin put at the start of several log lines.
const QString& Margem = MargemImportacao;
const QString ArquivoInvalido = QStringLiteral(
    "Arquivo com estrutura inválida! Verifique se o arquivo CSV não está aberto antes de importá-lo.");

// INFCADC in the order the import binds it; the other tables take the
// layout's order after ANOPESQ and EMPRESA.
const QStringList& colunasCadc()
{
    // Built once, on the first call. Splitting on single spaces gives the INFCADC columns in
    // m_cadc's binding order.
    static const QStringList c = QStringLiteral(
        "ANOPESQ EMPRESA SEDE DVCNPJ RAZAO NOMLOGEMPALT NUMLOGEMPALT COMPLEMPALT BAIRROEMPALT SGLUFEMPALT "
        "NMUNEMPALT CEPEMPALT DDDEMPALT TELEMPALT RAMALEMPALT UTILINTERNET UTILEMAIL NRESP CARGORESP DDDRESP "
        "TELRESP RAMALRESP EMAILRESP UCALT DVUCALT NOMLOGUCALT NUMLOGUCALT COMPLUCALT BAIRROUCALT SGLUFUCALT "
        "NMUNUCALT CEPUCALT DDDUCALT TELUCALT RAMALUCALT SITCAD DATMES DATANO MUDESTR RAIZLIG1 SUFLIG1 "
        "DVLIG1 "
        "RAIZLIG2 SUFLIG2 DVLIG2 RAIZLIG3 SUFLIG3 DVLIG3 NDISTREMP NDISTRUC SITE DESC_LOG_EMP DESC_LOG_UC "
        "EMPNOVA NOMEMAQ MARCAERRO CODUFEMP CODMUNEMP CODDISTREMP CODBAIRROEMP CODUFUC CODMUNUC CODDISTRUC "
        "CODBAIRROUC IND_IMPORTADO OUTFORMASLIG")
                                     .split(QLatin1Char(' '));
    return c;
}

bool temColuna(const esquema::DefinicaoTabela* t, const QString& coluna)
{
    // Column names are compared case-insensitively.
    for (const esquema::Campo& c : t->campos)
        if (coluna.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// An insert prepared once per import; values bound by position, converted by
// the column's type in the schema.
class InsercaoPreparada
{
public:
    InsercaoPreparada(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas)
        : m_def(esquema::procuraTabela(tabela))
        , m_colunas(colunas)
        , m_q(db)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        if (!m_q.prepare(sql))
            throw ErroBanco(m_q.lastError().text());
        for (const QString& c : colunas) {
            // A column not found in the schema is converted as text.
            esquema::Tipo tipo = esquema::Tipo::Texto;
            for (const esquema::Campo& campo : m_def->campos)
                if (c.compare(QLatin1String(campo.nome), Qt::CaseInsensitive) == 0)
                    tipo = campo.tipo;
            m_tipos.append(tipo);
        }
    }

    void executa(const QHash<QString, QString>& valores)
    {
        for (qsizetype i = 0; i < m_colunas.size(); ++i) {
            // A column with no value in the hash is bound from the text "null" through the same
            // converters.
            const QString v = valores.value(m_colunas.at(i), Nulo);
            m_q.bindValue(
                int(i), m_tipos.at(i) == esquema::Tipo::Texto ? TextoImportado(v) : NumeroImportado(v));
        }
        // A failed insert throws, so the record's transaction is not confirmed and importadas is
        // not counted.
        if (!m_q.exec())
            throw ErroBanco(m_q.lastError().text());
    }

private:
    const esquema::DefinicaoTabela* m_def;
    QStringList m_colunas;
    QList<esquema::Tipo> m_tipos;
    QSqlQuery m_q;
};

class Importacao
{
public:
    // Layouts are loaded and all inserts are prepared before the first line. A failure here ends
    // the import before anything is read.
    Importacao(TdmForm& dm, ISaidaImportacao& saida, ResultadoImportacao& r)
        : m_dm(dm)
        , m_saida(saida)
        , m_r(r)
        , m_db(dm.dbVexCom())
        , m_ano(dm.principal().AnoPesq())
        , m_emp(LayoutImportacao::Carrega(m_db, QStringLiteral("T_DEF_INF")))
        , m_ul(LayoutImportacao::Carrega(m_db, QStringLiteral("T_DEF_INF_UL")))
        , m_maquina(IdentificacaoMaquina().left(60))
    {
        preparaInsercoes();
    }

    void linha(const QString& texto)
    {
        // Each line starts from scratch: fields split again, values cleared, and both address
        // contexts reset and given the survey year.
        m_campos = CamposImportacao(texto);
        m_valores.clear();
        m_contextos[0] = m_contextos[1] = ContextoCampo {};
        m_contextos[0].anoPesquisa = m_contextos[1].anoPesquisa = m_ano;
        // Position 1 is checked with the layout of the previous line.
        const QString tipo = le(*m_atual, 1);
        bool ok = false;
        const int n = tipo.trimmed().toInt(&ok);
        // Only a type that parses to the integer 0 marks a company line. " 0" is a company, while
        // "1", "x" or an empty type are units.
        m_atual = (ok && n == 0) ? &m_emp : &m_ul;
        if (m_atual == &m_emp)
            empresa();
        else
            unidade();
    }

private:
    void registra(const QString& texto) { m_saida.registra(texto); }

    // Head office (0) or collection unit (1): the address block a column belongs to.
    static int bloco(const QString& campo) { return campo.contains(QLatin1String("UC")) ? 1 : 0; }

    // Reads, checks and logs the field at the position; returns its value.
    QString le(const LayoutImportacao& layout, int posicao)
    {
        // Positions are 1-based. A position past the end of the line reads as empty.
        QString valor = posicao <= m_campos.size() ? m_campos.at(posicao - 1) : QString();
        const PosicaoLayout* l = layout.linha(posicao);
        // A position with no layout line uses block 0.
        ContextoCampo& ctx = m_contextos[l ? bloco(l->campo) : 0];
        QString mensagem, campo;
        // A failed check is logged and sets restricoes, but the value, as the check left it, is
        // still stored below.
        if (ValidaCampoImportacao(layout, posicao, valor, mensagem, ctx, campo)) {
            registra(
                QStringLiteral("   Posição: %1 - Variável: %2 - Valor: %3").arg(posicao).arg(campo, valor));
        } else {
            registra(mensagem);
            m_r.restricoes = true;
        }
        if (l) {
            // Stored under the upper-cased column name. A repeated column keeps the last value.
            m_valores.insert(campo.toUpper(), valor);
            const QString& v = l->validacao;
            // The state, municipality and suffix go to this block's context, for the checks of
            // later fields. The CNAE and the company root go to both blocks.
            if (v == QLatin1String("SIGLAUF"))
                ctx.uf = valor;
            else if (v == QLatin1String("MUNICIPIO"))
                ctx.municipio = valor;
            else if (v == QLatin1String("SUFIXO"))
                ctx.sufixo = valor;
            else if (v == QLatin1String("CNAE"))
                m_contextos[0].cnae = m_contextos[1].cnae = valor;
            if (campo.compare(QLatin1String("EMPRESA"), Qt::CaseInsensitive) == 0)
                m_contextos[0].empresa = m_contextos[1].empresa = valor;
        }
        return valor;
    }

    void leDemais(const LayoutImportacao& layout, int primeira)
    {
        for (int p = primeira; p <= layout.ultimaPosicao(); ++p)
            le(layout, p);
    }

    bool existe(const QString& sql, const QVariantMap& parametros)
    {
        return ExisteSQL(sql, nullptr, parametros);
    }

    void empresa()
    {
        // Counted before the checks, so a skipped company still counts as found and completa()
        // becomes false.
        ++m_r.encontradas;
        registra(QString(73, QLatin1Char('-')));
        registra(QStringLiteral("-----------Inicializando a importação da empresa: %1").arg(m_r.encontradas));
        const QString raiz = le(m_emp, 2);
        if (existe(QStringLiteral("SELECT EMPRESA FROM INFCADC WHERE EMPRESA = :EMPRESA"),
                { { QStringLiteral("EMPRESA"), raiz } })) {
            registra(
                QStringLiteral("   A Empresa %1 ) já possui questionário cadastrado. Caso deseje importar os "
                               "dadaso da empresa exclua o questionário e tente novamente.")
                    .arg(raiz));
            // An existing company is skipped before its other fields are read, so they are neither
            // checked nor logged.
            return;
        }
        // The length check comes after the lookup: a root such as "1234567" is skipped here.
        if (raiz.size() != 8) {
            registra(QStringLiteral(
                "   A Raiz do CNPJ da Empresa deve ter 8 posições. A empresa(%1) não foi importada!")
                         .arg(raiz));
            return;
        }
        try {
            // The rest of the fields are read inside the transaction, and importadas grows only
            // after confirma returns.
            Transacao t(m_db);
            leDemais(m_emp, 3);
            gravaEmpresa(raiz);
            t.confirma();
            ++m_r.importadas;
            registra(Margem + QStringLiteral("Dados gravados para a empresa: ") + raiz);
        } catch (const VexErro& e) {
            registra(Margem
                + QStringLiteral(
                    "Ocorreu um erro na importação e não foram gravados os dados para a empresa: ")
                + raiz);
            registra(Margem + QStringLiteral("Por favor, verifique se o layout do arquivo está correto."));
            registra(QStringLiteral("   Mensagem de erro para o suporte: ") + e.texto());
        }
    }

    QString valor(const QString& campo) const { return m_valores.value(campo); }

    // Codes of an address block: state, municipality, district (with its name
    // written null when none is found) and neighbourhood.
    void codigos(QHash<QString, QString>& v, const QString& sufixoCampo, const QString& sufixoCodigo)
    {
        // The abbreviation is upper-cased before lookup. The municipality code is looked up only
        // when both the state code and the name are known.
        const QString codUF = CodigoUF(valor(QStringLiteral("SGLUF") + sufixoCampo).toUpper());
        const QString municipio = valor(QStringLiteral("NMUN") + sufixoCampo);
        const QString codMunic
            = codUF.isEmpty() || municipio.isEmpty() ? QString() : CodigoMunicipio(codUF, municipio);
        const QString bairro = valor(QStringLiteral("BAIRRO") + sufixoCampo);
        const QString distrito = valor(QStringLiteral("NDISTR") + sufixoCodigo);
        // A district name of "null" counts as no name.
        const QString codDist
            = CodigoDistrito(bairro, distrito == Nulo ? QString() : distrito, codMunic, codUF);
        // The neighbourhood code is looked up only when a district code was found.
        const QString codBairro
            = codDist.isEmpty() ? QString() : CodigoBairro(bairro, codMunic, codUF, codDist);
        auto ouNulo = [](const QString& s) { return s.isEmpty() ? Nulo : s; };
        v.insert(QStringLiteral("CODUF") + sufixoCodigo, ouNulo(codUF));
        v.insert(QStringLiteral("CODMUN") + sufixoCodigo, ouNulo(codMunic));
        v.insert(QStringLiteral("CODDISTR") + sufixoCodigo, ouNulo(codDist));
        // With no district code, the district name itself is written as null.
        if (codDist.isEmpty())
            v.insert(QStringLiteral("NDISTR") + sufixoCodigo, Nulo);
        v.insert(QStringLiteral("CODBAIRRO") + sufixoCodigo, ouNulo(codBairro));
    }

    void gravaEmpresa(const QString& raiz)
    {
        // A copy, so m_valores keeps the values as read.
        QHash<QString, QString> v = m_valores;
        auto maiusculas = [&v](const char* campo) {
            const QString c = QLatin1String(campo);
            // The text "null" is left lowercase so the converters still see it as missing.
            if (v.value(c) != Nulo)
                v.insert(c, v.value(c).toUpper());
        };
        maiusculas("RAZAO");
        maiusculas("NOMLOGEMPALT");
        maiusculas("NOMLOGUCALT");
        for (const char* c : { "NUMLOGEMPALT", "NUMLOGUCALT" })
            v.insert(QLatin1String(c), NumeroLogradouroImportado(v.value(QLatin1String(c))));
        v.insert(QStringLiteral("ANOPESQ"), m_ano);
        v.insert(QStringLiteral("EMPRESA"), raiz);
        // EMPNOVA is "1" only when T_CADUL has no row for the root.
        const bool semUnidades
            = !existe(QStringLiteral("SELECT EMPRESA FROM T_CADUL WHERE EMPRESA = :EMPRESA"),
                { { QStringLiteral("EMPRESA"), raiz } });
        v.insert(QStringLiteral("EMPNOVA"), semUnidades ? QStringLiteral("1") : QStringLiteral("0"));
        v.insert(QStringLiteral("MARCAERRO"), QStringLiteral("E"));
        v.insert(QStringLiteral("IND_IMPORTADO"), QStringLiteral("1"));
        v.insert(QStringLiteral("NOMEMAQ"), m_maquina);
        codigos(v, QStringLiteral("EMPALT"), QStringLiteral("EMP"));
        codigos(v, QStringLiteral("UCALT"), QStringLiteral("UC"));
        // Only exactly "T" means a single unit. "F", "t" or "null" give V0105 "T" and the
        // multi-unit statements. A single unit gets V0105 "F" and V0106 "0".
        const bool varias = v.value(QStringLiteral("V0098")) != QLatin1String("T");
        v.insert(QStringLiteral("V0105"), varias ? QStringLiteral("T") : QStringLiteral("F"));
        if (!varias)
            v.insert(QStringLiteral("V0106"), QStringLiteral("0"));

        // All three inserts get the same hash, and each binds only its own columns.
        m_cadc->executa(v);
        m_empc->executa(v);
        m_regc->executa(v);
        if (varias)
            m_dm.AplicaUlUnica(raiz, false);
    }

    void unidade()
    {
        // Positions 2 to 4 are read with the unit layout before any check.
        const QString raiz = le(m_ul, 2);
        const QString sufixo = le(m_ul, 3);
        const QString dv = le(m_ul, 4);
        // An empty or "null" suffix or check digit skips the unit before anything is logged for
        // it.
        if (sufixo.isEmpty() || dv.isEmpty() || sufixo == Nulo || dv == Nulo) {
            registra(QStringLiteral("   A UL (%1) não será importada porque há problema no Sufixo ou DV.")
                         .arg(sufixo));
            return;
        }
        registra(QString(73, QLatin1Char('-')));
        registra(QStringLiteral("-----------Inicializando a importação da UL (%1) da empresa: %2")
                     .arg(sufixo, raiz));
        // A unit needs its company's questionnaire already stored, so in the file company lines
        // must come before their units.
        if (!existe(QStringLiteral("SELECT EMPRESA FROM INFCADC WHERE EMPRESA = :EMPRESA"),
                { { QStringLiteral("EMPRESA"), raiz } })) {
            registra(QStringLiteral(
                "   Não existe questionário cadastrado para a Empresa %1. A UL (%2) não será importada.")
                         .arg(raiz, sufixo));
            return;
        }
        // A duplicate is found by company and ULALT only, whatever the year.
        if (existe(QStringLiteral("SELECT EMPRESA FROM INFUL WHERE EMPRESA = :EMPRESA AND ULALT = :ULALT"),
                { { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("ULALT"), sufixo } })) {
            registra(QStringLiteral("   UL já cadastrada para a Empresa %1. A UL (%2) não será importada.")
                         .arg(raiz, sufixo));
            return;
        }
        try {
            Transacao t(m_db);
            leDemais(m_ul, 5);
            gravaUnidade(raiz, sufixo, dv);
            t.confirma();
            registra(Margem + QStringLiteral("UL: %1 gravado para a empresa: %2").arg(sufixo, raiz));
        } catch (const VexErro& e) {
            // The memory tables are emptied, so rows of a failed unit are never merged later.
            m_dm.memCadUL.esvazia();
            m_dm.memCadULClone.esvazia();
            registra(Margem
                + QStringLiteral("Ocorreu um erro na importação e não foi gravada a UL %1 para a empresa: %2")
                      .arg(sufixo, raiz));
            registra(Margem + QStringLiteral("Por favor, verifique se o layout do arquivo está correto."));
            registra(QStringLiteral("   Mensagem de erro para o suporte: ") + e.texto());
        }
    }

    void gravaUnidade(const QString& raiz, const QString& sufixo, const QString& dv)
    {
        QHash<QString, QString> v = m_valores;
        v.insert(QStringLiteral("ANOPESQ"), m_ano);
        v.insert(QStringLiteral("EMPRESA"), raiz);
        v.insert(QStringLiteral("ULALT"), sufixo);
        v.insert(QStringLiteral("DVULALT"), dv);
        v.insert(QStringLiteral("IND_IMPORTADO"), QStringLiteral("1"));
        // The register check uses company and UL only, not the check digit.
        const bool registrada
            = existe(QStringLiteral(" SELECT * FROM T_CADUL WHERE EMPRESA = :EMPRESA AND UL= :ULALT "),
                { { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("ULALT"), sufixo } });
        if (!registrada) {
            // A new unit comes in through the register, which creates its
            // INFUL row; the file's answers then fill that row.
            m_dm.integridade().IncluiULCadastro(m_ano, raiz, dv, sufixo);
            // When the register insert created the INFUL row, the file's answers update it.
            // Otherwise they are inserted.
            if (!existe(QStringLiteral(
                            "SELECT EMPRESA FROM INFUL WHERE ANOPESQ = :ANO AND EMPRESA = :EMPRESA AND "
                            "ULALT = :ULALT"),
                    { { QStringLiteral("ANO"), m_ano }, { QStringLiteral("EMPRESA"), raiz },
                        { QStringLiteral("ULALT"), sufixo } }))
                m_inful->executa(v);
            else
                atualizaUnidade(v);
        } else {
            // A unit already in the register is recorded in both memory tables and merged at once,
            // so each merge here handles this one unit.
            m_inful->executa(v);
            m_dm.RegistraUnidadeImportada(raiz, sufixo, dv, v.value(QStringLiteral("DSC_TIPO_UL")));
            m_dm.MesclaUnidadesImportadas();
        }
        // The single-unit marks follow the register and chapter G.
        m_dm.integridade().RecalculaUlUnica(m_ano, raiz);
    }

    void atualizaUnidade(const QHash<QString, QString>& v)
    {
        // Prepared on the first use and reused for later units.
        if (!m_atualizaUl) {
            QStringList sets;
            // The four key columns are skipped. Columns ANOPESQ, EMPRESA, ULALT, DVULALT, V0190,
            // IND_IMPORTADO give "SET V0190 = ?, IND_IMPORTADO = ?", so DVULALT is not updated.
            for (const QString& c : m_colunasUl.mid(4))
                sets << c + QStringLiteral(" = ?");
            m_atualizaUl = std::make_unique<QSqlQuery>(m_db);
            if (!m_atualizaUl->prepare(
                    QStringLiteral("UPDATE INFUL SET %1 WHERE ANOPESQ = ? AND EMPRESA = ? AND ULALT = ?")
                        .arg(sets.join(QStringLiteral(", ")))))
                throw ErroBanco(m_atualizaUl->lastError().text());
        }
        const esquema::DefinicaoTabela* def = esquema::procuraTabela(u"INFUL");
        int i = 0;
        for (const QString& c : m_colunasUl.mid(4)) {
            bool texto = true;
            for (const esquema::Campo& campo : def->campos)
                if (c.compare(QLatin1String(campo.nome), Qt::CaseInsensitive) == 0)
                    texto = campo.tipo == esquema::Tipo::Texto;
            const QString valor = v.value(c, Nulo);
            // Each value goes through the same text or number conversion as the insert.
            m_atualizaUl->bindValue(i++, texto ? TextoImportado(valor) : NumeroImportado(valor));
        }
        // The key values follow the SET values, in the WHERE clause's order.
        m_atualizaUl->bindValue(i++, v.value(QStringLiteral("ANOPESQ")));
        m_atualizaUl->bindValue(i++, v.value(QStringLiteral("EMPRESA")));
        m_atualizaUl->bindValue(i++, v.value(QStringLiteral("ULALT")));
        if (!m_atualizaUl->exec())
            throw ErroBanco(m_atualizaUl->lastError().text());
    }

    // The columns of each table, in binding order.
    void preparaInsercoes()
    {
        const auto* empc = esquema::procuraTabela(u"INFEMPC");
        const auto* regc = esquema::procuraTabela(u"INFREGC");
        const auto* cadc = esquema::procuraTabela(u"INFCADC");
        QStringList colEmpc { QStringLiteral("ANOPESQ"), QStringLiteral("EMPRESA") };
        QStringList colRegc = colEmpc;
        for (int p = 1; p <= m_emp.ultimaPosicao(); ++p) {
            const PosicaoLayout* l = m_emp.linha(p);
            // Positions with no layout line, marked IGNORAR or naming an INFCADC column are left
            // out. INFCADC takes the fixed list of colunasCadc.
            if (!l || l->validacao == QLatin1String("IGNORAR") || temColuna(cadc, l->campo))
                continue;
            const QString c = l->campo.toUpper();
            // INFEMPC is tested first, so a column found in both tables goes only to INFEMPC.
            if (temColuna(empc, c)) {
                colEmpc << c;
                // V0105 goes right after V0104, or at the end below when V0104 is not in the
                // layout, so it is bound exactly once.
                if (c == QLatin1String("V0104"))
                    colEmpc << QStringLiteral("V0105");
            } else if (temColuna(regc, c)) {
                colRegc << c;
            }
        }
        if (!colEmpc.contains(QLatin1String("V0105")))
            colEmpc << QStringLiteral("V0105");
        const auto* inful = esquema::procuraTabela(u"INFUL");
        m_colunasUl = QStringList { QStringLiteral("ANOPESQ"), QStringLiteral("EMPRESA"),
            QStringLiteral("ULALT"), QStringLiteral("DVULALT") };
        // The unit layout starts at position 5. Positions 1 to 4 are the type, the root, the
        // suffix and the check digit.
        for (int p = 5; p <= m_ul.ultimaPosicao(); ++p) {
            const PosicaoLayout* l = m_ul.linha(p);
            if (l && l->validacao != QLatin1String("IGNORAR") && temColuna(inful, l->campo))
                m_colunasUl << l->campo.toUpper();
        }
        // IND_IMPORTADO is always the last column.
        m_colunasUl << QStringLiteral("IND_IMPORTADO");
        m_cadc = std::make_unique<InsercaoPreparada>(m_db, QStringLiteral("INFCADC"), colunasCadc());
        m_empc = std::make_unique<InsercaoPreparada>(m_db, QStringLiteral("INFEMPC"), colEmpc);
        m_regc = std::make_unique<InsercaoPreparada>(m_db, QStringLiteral("INFREGC"), colRegc);
        m_inful = std::make_unique<InsercaoPreparada>(m_db, QStringLiteral("INFUL"), m_colunasUl);
    }

    TdmForm& m_dm;
    ISaidaImportacao& m_saida;
    ResultadoImportacao& m_r;
    QSqlDatabase m_db;
    QString m_ano;
    LayoutImportacao m_emp, m_ul;
    // Starts at the company layout, so the first line's type is checked with it.
    const LayoutImportacao* m_atual = &m_emp;
    QString m_maquina;
    QStringList m_campos;
    QHash<QString, QString> m_valores;
    // Indexed by bloco: 0 for the head office address, 1 for the collection unit's.
    ContextoCampo m_contextos[2];
    QStringList m_colunasUl;
    std::unique_ptr<InsercaoPreparada> m_cadc, m_empc, m_regc, m_inful;
    std::unique_ptr<QSqlQuery> m_atualizaUl;
};

void registraFinal(ISaidaImportacao& saida, const ResultadoImportacao& r)
{
    RegistraDesfechoImportacao(saida, r.encontradas, r.importadas, r.restricoes);
}

} // namespace

void TdmForm::RegistraUnidadeImportada(
    const QString& empresa, const QString& ul, const QString& dv, const QString& tipoInformado)
{
    // The same row goes into both tables, and the clone is only used to count a company's units
    // during the merge.
    for (TabelaMemoria* t : { &memCadUL, &memCadULClone }) {
        // A table is opened on first use.
        if (!t->ativo())
            t->abre();
        t->acrescenta();
        auto define = [t](const char* campo, const QString& valor) {
            t->campo(QLatin1String(campo)).defineTexto(valor);
        };
        define("EMPRESA", empresa);
        define("UL", ul);
        define("DVUL", dv);
        define("TIPOUL", tipoInformado == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        for (const char* c : { "ULNOVA", "ULUNICA", "ULUNICAOLD", "ULNOVANOVA" })
            define(c, QStringLiteral("1"));
        // The state and CNAE are stored empty.
        define("UFUL", QString());
        define("CNAE", QString());
        t->posta();
    }
}

void TdmForm::MesclaUnidadesImportadas()
{
    // Nothing was recorded, so there is nothing to merge.
    if (!memCadUL.ativo())
        return;
    for (memCadUL.primeiro(); !memCadUL.eof(); memCadUL.proximo()) {
        const QString empresa = memCadUL.campo(QStringLiteral("EMPRESA")).texto();
        // The count includes the row itself. Two recorded units of one company give 2, so both get
        // ULUNICA "0".
        int naMemoria = 0;
        for (memCadULClone.primeiro(); !memCadULClone.eof(); memCadULClone.proximo())
            if (memCadULClone.campo(QStringLiteral("EMPRESA")).texto() == empresa)
                ++naMemoria;
        const bool noCadastro
            = ExisteSQL(QStringLiteral("SELECT EMPRESA FROM T_CADUL WHERE EMPRESA = :EMPRESA"), nullptr,
                { { QStringLiteral("EMPRESA"), empresa } });
        if (noCadastro || naMemoria > 1) {
            memCadUL.edita();
            memCadUL.campo(QStringLiteral("ULUNICA")).defineTexto(QStringLiteral("0"));
            memCadUL.campo(QStringLiteral("ULUNICAOLD")).defineTexto(QStringLiteral("0"));
            memCadUL.posta();
        }
    }
    for (memCadUL.primeiro(); !memCadUL.eof(); memCadUL.proximo()) {
        QVariantMap v;
        for (Campo* c : memCadUL.campos())
            v.insert(c->nome(), c->texto());
        // A row is found by company, UL and check digit, but the update matches by company and UL
        // only.
        if (ExisteSQL(
                QStringLiteral(
                    "SELECT EMPRESA FROM T_CADUL WHERE EMPRESA = :EMPRESA AND UL = :UL AND DVUL = :DVUL"),
                nullptr,
                { { QStringLiteral("EMPRESA"), v.value(QStringLiteral("EMPRESA")) },
                    { QStringLiteral("UL"), v.value(QStringLiteral("UL")) },
                    { QStringLiteral("DVUL"), v.value(QStringLiteral("DVUL")) } }))
            ExecutaSQL(QStringLiteral(
                           "UPDATE T_CADUL SET ULUNICA = :ULUNICA, TIPOUL = :TIPOUL WHERE EMPRESA = :EMPRESA "
                           "AND UL = :UL"),
                { { QStringLiteral("ULUNICA"), v.value(QStringLiteral("ULUNICA")) },
                    { QStringLiteral("TIPOUL"), v.value(QStringLiteral("TIPOUL")) },
                    { QStringLiteral("EMPRESA"), v.value(QStringLiteral("EMPRESA")) },
                    { QStringLiteral("UL"), v.value(QStringLiteral("UL")) } });
        else
            ExecutaSQL(QStringLiteral(
                           "INSERT INTO T_CADUL (EMPRESA, UL, DVUL, ULNOVA, TIPOUL, UFUL, CNAE, ULUNICA, "
                           "ULUNICAOLD, ULNOVANOVA) VALUES (:EMPRESA, :UL, :DVUL, :ULNOVA, :TIPOUL, :UFUL, "
                           ":CNAE, :ULUNICA, :ULUNICAOLD, :ULNOVANOVA)"),
                v);
    }
    // Emptied after the merge, so the next unit starts from empty tables.
    memCadUL.esvazia();
    memCadULClone.esvazia();
}

ResultadoImportacao TdmForm::ImportaQuestionarios(const QString& arquivo, ISaidaImportacao& saida)
{
    ResultadoImportacao r;
    QFile f(arquivo);
    // An open or read failure shows the error box and returns with arquivoLido false. Nothing is
    // written to saida, not even the final line.
    if (!f.open(QIODevice::ReadOnly)) {
        m_ui.msgErro(ArquivoInvalido);
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        m_ui.msgErro(ArquivoInvalido);
        return r;
    }
    f.close();
    r.arquivoLido = true;
    // Cleared so rows left by an earlier run are not merged.
    memCadUL.esvazia();
    memCadULClone.esvazia();
    try {
        Importacao imp(*this, saida, r);
        for (const QString& linha : LinhasImportacao(DecodificaArquivoImportacao(bytes))) {
            imp.linha(linha);
            // saida is notified after each line, whatever the line's outcome.
            saida.linhaTratada();
        }
    } catch (const VexErro& e) {
        // Only the layouts' reading and a failing look-up outside a record stop the reading.
        saida.registra(QStringLiteral("   Mensagem de erro para o suporte: ") + e.texto());
    }
    // The closing line is written even when the reading stopped early.
    registraFinal(saida, r);
    saida.linhaTratada();
    return r;
}

} // namespace vex
