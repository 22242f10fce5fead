/*
 * Imports questionnaires from a delimited text file, one record per line. Type 1 creates the
 * company row in INFCADEMP, type 2 a unit in INFCADUL, INFECOUL and the T_CADUL register, and type
 * 3 a product line in INFPRODUL; lines of any other type are skipped. ImportaArquivo reads and
 * decodes the whole file, then feeds each line to one Importacao, which checks every field against
 * the layout tables and logs each step through ISaidaImportacao. A unit needs its company's row
 * and a product needs its unit's row, and a company refused earlier in the file refuses its later
 * units and lines, so order in the file matters. Each accepted record is written in its own
 * transaction.
 */
#include "core/product/ImportacaoQuestionarios.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Transacao.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/ImportacaoCsv.h"
#include "core/common/valida/TabelaUF.h"
#include "core/product/TdmForm.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSysInfo>

namespace vex::prd
{

namespace
{

// Marks a field the line did not supply: valor returns it for any field not read, and the code
// below compares against it rather than against empty.
const QString Nulo = QStringLiteral("null");
// The divider logged before each record.
const QString Separador = QString(73, QLatin1Char('-'));

QVariant texto(const QString& v)
{
    return TextoImportado(v);
}

// Holds one file's import state: the three layouts loaded once, the current line's fields and
// checked values, the check context, and the companies refused so far. Counts and the restriction
// flag go straight into the caller's ResultadoImportacaoPrd.
class Importacao
{
public:
    // Construction happens inside ImportaArquivo's try, so a VexErro while loading the layouts is
    // logged there and no line is read. The host name is cut to 60 characters for NOMEMAQ.
    Importacao(TdmForm& dm, ISaidaImportacao& saida, ResultadoImportacaoPrd& r)
        : m_dm(dm)
        , m_saida(saida)
        , m_r(r)
        , m_db(dm.dbPrd())
        , m_ano(dm.principal().AnoPesq())
        , m_emp(LayoutImportacao::Carrega(m_db, QStringLiteral("T_DEF_INF_PRD_CADEMP")))
        , m_ul(LayoutImportacao::Carrega(m_db, QStringLiteral("T_DEF_INF_PRD_UL")))
        , m_prod(LayoutImportacao::Carrega(m_db, QStringLiteral("T_DEF_INF_PRD_PROD")))
        , m_maquina(QSysInfo::machineHostName().left(60))
    {
    }

    void linha(const QString& linha)
    {
        // Fields, checked values and context are reset for each line, so nothing read for one
        // record leaks into the next; only the survey year carries over. A blank or unknown type
        // in the first field is skipped without any log.
        m_campos = CamposImportacao(linha);
        m_valores.clear();
        m_ctx = ContextoCampo {};
        m_ctx.anoPesquisa = m_ano;
        const QString tipo = m_campos.value(0).trimmed();
        if (tipo == QLatin1String("1"))
            empresa();
        else if (tipo == QLatin1String("2"))
            unidade();
        else if (tipo == QLatin1String("3"))
            produto();
    }

private:
    void registra(const QString& t) { m_saida.registra(t); }

    // Reads, checks and logs the field at the position; returns its value.
    QString le(const LayoutImportacao& layout, int posicao)
    {
        QString valor = m_campos.value(posicao);
        QString mensagem, campo;
        // The value returned is what the check leaves in valor, which for the suffix can be "null"
        // (see produto). A failed check is logged and marks restrictions but does not stop the
        // record, and the value is still stored.
        if (ValidaCampoImportacao(layout, posicao, valor, mensagem, m_ctx, campo)) {
            registra(
                QStringLiteral("   Posição: %1 - Variável: %2 - Valor: %3").arg(posicao).arg(campo, valor));
        } else {
            registra(mensagem);
            m_r.restricoes = true;
        }
        const PosicaoLayout* l = layout.linha(posicao);
        // Values are kept under the upper-cased field name so valor() and the insert columns find
        // them. The context hands state, municipality, suffix, CNAE and company to the checks of
        // later positions, so positions must be read in order, for example the state before the
        // municipality.
        if (l) {
            m_valores.insert(campo.toUpper(), valor);
            if (l->validacao == QLatin1String("SIGLAUF"))
                m_ctx.uf = valor;
            else if (l->validacao == QLatin1String("MUNICIPIO"))
                m_ctx.municipio = valor;
            else if (l->validacao.startsWith(QLatin1String("SUFIXO")))
                m_ctx.sufixo = valor;
            else if (l->validacao == QLatin1String("CNAE"))
                m_ctx.cnae = valor;
            if (campo.compare(QLatin1String("EMPRESA"), Qt::CaseInsensitive) == 0)
                m_ctx.empresa = valor;
        }
        return valor;
    }
    void leDemais(const LayoutImportacao& layout, int primeira)
    {
        // The range includes ultimaPosicao, and every position in it goes to the check, including
        // positions without a layout line.
        for (int p = primeira; p <= layout.ultimaPosicao(); ++p)
            le(layout, p);
    }
    QString valor(const char* campo) const { return m_valores.value(QLatin1String(campo), Nulo); }
    bool existe(const QString& sql, const QVariantMap& v) { return executaComando(m_db, sql, v).next(); }
    bool empresaCadastrada(const QString& raiz)
    {
        // A company refused in this file counts as absent even when INFCADEMP holds it, so its
        // units and products in the same file are refused.
        return !m_recusadas.contains(raiz)
            && existe(QStringLiteral("SELECT EMPRESA FROM INFCADEMP WHERE EMPRESA = :EMPRESA"),
                { { QStringLiteral("EMPRESA"), raiz } });
    }
    void falha(const QString& primeira, const VexErro& e)
    {
        m_r.restricoes = true;
        registra(MargemImportacao + primeira);
        registra(
            MargemImportacao + QStringLiteral("Por favor, verifique se o layout do arquivo está correto."));
        registra(QStringLiteral("   Mensagem de erro para o suporte: ") + e.texto());
    }
    void insere(const QString& tabela, const QStringList& colunas, const QVariantMap& valores)
    {
        // One named placeholder per column, so ANOPESQ, EMPRESA gives (:ANOPESQ, :EMPRESA).
        // valores must hold a value under each column name, and the table and column names go into
        // the SQL as text.
        QStringList marcas;
        for (const QString& c : colunas)
            marcas << QLatin1Char(':') + c;
        executaComando(m_db,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
    }

    // ---------------------------------------------------------- type 1
    void empresa()
    {
        // Every type-1 line is counted as found, refused or not; importadas counts only the
        // companies written.
        ++m_r.encontradas;
        registra(Separador);
        registra(QStringLiteral("-----------Inicializando a importação da empresa: %1").arg(m_r.encontradas));
        // Only the key positions 1 to 3 are read before the checks; the remaining positions are
        // read inside the transaction.
        const QString raiz = le(m_emp, 1);
        const QString sede = le(m_emp, 2);
        le(m_emp, 3);
        QString motivo;
        // The checks run in order: the company is already in INFCADEMP, the root is not 8
        // characters, or the head-office suffix is not 4 characters. Only the first reason that
        // applies is logged.
        if (existe(QStringLiteral("SELECT EMPRESA FROM INFCADEMP WHERE EMPRESA = :EMPRESA"),
                { { QStringLiteral("EMPRESA"), raiz } }))
            motivo
                = QStringLiteral("   A Empresa %1 já possui questionário cadastrado. Caso deseje importar os "
                                 "dadaso da empresa exclua o questionário e tente novamente.")
                      .arg(raiz);
        else if (raiz.size() != 8)
            motivo = QStringLiteral(
                "   A Raiz do CNPJ da Empresa deve ter 8 posições. A empresa(%1) não foi importada!")
                         .arg(raiz);
        else if (sede.size() != 4)
            motivo = QStringLiteral("   O Sufixo do CNPJ da Empresa deve ter 4 posições e ser válido. A "
                                    "empresa(%1) não foi importada!")
                         .arg(raiz);
        if (!motivo.isEmpty()) {
            registra(motivo);
            // Even a company the store already holds goes into the refused set, so this file adds
            // no units or lines to it.
            m_recusadas.insert(raiz);
            m_r.restricoes = true;
            return;
        }
        try {
            Transacao t(m_db);
            leDemais(m_emp, 4);
            QStringList colunas { QStringLiteral("ANOPESQ") };
            QVariantMap v { { QStringLiteral("ANOPESQ"), m_ano } };
            // Every layout field whose check is not IGNORAR becomes a column, positions 1 to 3
            // included; a field with no value passes "null" to TextoImportado.
            for (int p = 1; p <= m_emp.ultimaPosicao(); ++p)
                if (const PosicaoLayout* l = m_emp.linha(p); l && l->validacao != QLatin1String("IGNORAR")) {
                    const QString c = l->campo.toUpper();
                    colunas << c;
                    v.insert(c, texto(m_valores.value(c, Nulo)));
                }
            colunas << QStringLiteral("MARCAERRO") << QStringLiteral("GRAVAQST") << QStringLiteral("RETIFICA")
                    << QStringLiteral("IND_IMPORTADO") << QStringLiteral("NOMEMAQ");
            v.insert(QStringLiteral("EMPRESA"), raiz);
            v.insert(QStringLiteral("MARCAERRO"), QStringLiteral("E"));
            v.insert(QStringLiteral("GRAVAQST"), 0);
            v.insert(QStringLiteral("RETIFICA"), 0);
            v.insert(QStringLiteral("IND_IMPORTADO"), 1);
            v.insert(QStringLiteral("NOMEMAQ"), m_maquina);
            insere(QStringLiteral("INFCADEMP"), colunas, v);
            // The transaction is confirmed only after the insert. A VexErro while reading or
            // inserting skips confirma, and the catch adds the company to the refused set.
            t.confirma();
            ++m_r.importadas;
            registra(
                MargemImportacao + QStringLiteral("Dados gravados para a empresa/UL: %1/%2").arg(raiz, sede));
        } catch (const VexErro& e) {
            m_recusadas.insert(raiz);
            falha(QStringLiteral(
                      "Ocorreu um erro na importação e não foram gravados os dados para a empresa/UL: "
                      "%1/%2")
                      .arg(raiz, sede),
                e);
        }
    }

    // ---------------------------------------------------------- type 2
    void unidade()
    {
        // Unlike type 1, the key fields are read before the header line is logged, so their check
        // messages come first.
        const QString raiz = le(m_ul, 1);
        const QString sufixo = le(m_ul, 2);
        const QString dv = le(m_ul, 3);
        registra(Separador);
        registra(QStringLiteral("-----------Inicializando a importação da UL: %1 para a empresa: %2")
                     .arg(sufixo, raiz));
        QString motivo;
        // The checks run in order: the unit is already in INFCADUL, the root's length, the
        // suffix's length, then whether the company has a questionnaire not refused in this file.
        // A refused unit is not remembered; its products are refused later only because its
        // INFCADUL row is absent.
        if (existe(QStringLiteral(
                       "SELECT EMPRESA FROM INFCADUL WHERE EMPRESA = :EMPRESA AND SUFIXOUL = :SUFIXOUL"),
                { { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("SUFIXOUL"), sufixo } }))
            motivo = QStringLiteral(
                "   A Empresa/UL %1/%2 já possui questionário cadastrado. Caso deseje importar "
                "os dados da empresa exclua o questionário e tente novamente.")
                         .arg(raiz, sufixo);
        else if (raiz.size() != 8)
            motivo = QStringLiteral(
                "   A Raiz do CNPJ da Empresa deve ter 8 posições. A empresa(%1) não foi importada!")
                         .arg(raiz);
        else if (sufixo.size() != 4)
            motivo = QStringLiteral("    O Sufixo do CNPJ da Empresa deve ter 4 posições e ser válido. A "
                                    "empresa(%1) não foi importada!")
                         .arg(raiz);
        else if (!empresaCadastrada(raiz))
            motivo = QStringLiteral(
                "   Não existe questionário cadastrado para a Empresa %1. A UL (%2) não será importada.")
                         .arg(raiz, sufixo);
        if (!motivo.isEmpty()) {
            registra(motivo);
            m_r.restricoes = true;
            return;
        }
        try {
            Transacao t(m_db);
            leDemais(m_ul, 4);
            gravaUnidade(raiz, sufixo, dv);
            t.confirma();
            registra(MargemImportacao
                + QStringLiteral("Dados gravados para a empresa/UL: %1/%2").arg(raiz, sufixo));
        } catch (const VexErro& e) {
            falha(QStringLiteral(
                      "Ocorreu um erro na importação e não foram gravados os dados para a empresa/UL: "
                      "%1/%2")
                      .arg(raiz, sufixo),
                e);
        }
    }

    void gravaUnidade(const QString& raiz, const QString& sufixo, const QString& dv)
    {
        // Fields not read become empty. Each code needs the one before it: no state code means no
        // municipality code, and no municipality code means no district code. Each empty code is
        // stored as null.
        const QString uf = valor("SGLUFUL") == Nulo ? QString() : valor("SGLUFUL").toUpper();
        const QString municipio = valor("NMUNUL") == Nulo ? QString() : valor("NMUNUL");
        const QString distrito = valor("NDISTRUL") == Nulo ? QString() : valor("NDISTRUL");
        const QString codUF = uf.isEmpty() ? QString() : CodigoUF(uf);
        const QString codMun
            = codUF.isEmpty() || municipio.isEmpty() ? QString() : CodigoMunicipio(codUF, municipio);
        const QString codDist
            = codMun.isEmpty() ? QString() : CodigoDistrito(QString(), distrito, codMun, codUF);
        QString dvCnae, atividade;
        {
            // An unknown CNAE leaves its check digit and description empty, and both are stored as
            // null; the file's CNAE itself is still stored as read.
            QSqlQuery c
                = executaComando(m_db, QStringLiteral("SELECT DVCNAE, DSCCNAE FROM CNAE WHERE CNAE = :CNAE"),
                    { { QStringLiteral("CNAE"), valor("CNAE") } });
            if (c.next()) {
                dvCnae = c.value(0).toString();
                atividade = c.value(1).toString();
            }
        }
        const auto ouNulo = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        // One map feeds both inserts, and each insert takes only the columns it names: INFCADUL
        // the register fields, INFECOUL the revenue and raw-material fields.
        QVariantMap v { { QStringLiteral("ANOPESQ"), m_ano }, { QStringLiteral("EMPRESA"), raiz },
            { QStringLiteral("SUFIXOUL"), sufixo }, { QStringLiteral("DVUL"), texto(dv) },
            { QStringLiteral("CODUFUL"), ouNulo(codUF) }, { QStringLiteral("CODMUNUL"), ouNulo(codMun) },
            { QStringLiteral("CODDISTRUL"), ouNulo(codDist) }, { QStringLiteral("DVCNAE"), ouNulo(dvCnae) },
            { QStringLiteral("DSCATIVUL"), ouNulo(atividade) }, { QStringLiteral("IND_IMPORTADO"), 1 } };
        for (const char* c : { "EMPRESAALT", "SUFIXOULALT", "DVULALT", "SGLUFUL", "NMUNUL", "NDISTRUL",
                 "CNAE", "SITCADUL", "MATPRIMA01", "MATPRIMA02", "MATPRIMA03" })
            v.insert(QLatin1String(c), texto(valor(c)));
        for (const char* c : { "RECLIQ", "TOTVENDANO" })
            v.insert(QLatin1String(c), NumeroImportado(valor(c)));
        insere(QStringLiteral("INFCADUL"),
            { "ANOPESQ", "EMPRESA", "SUFIXOUL", "DVUL", "EMPRESAALT", "SUFIXOULALT", "DVULALT", "SGLUFUL",
                "NMUNUL", "NDISTRUL", "CNAE", "SITCADUL", "DVCNAE", "DSCATIVUL", "CODUFUL", "CODMUNUL",
                "CODDISTRUL", "IND_IMPORTADO" },
            v);
        insere(QStringLiteral("INFECOUL"),
            { "ANOPESQ", "EMPRESA", "SUFIXOUL", "DVUL", "RECLIQ", "TOTVENDANO", "MATPRIMA01", "MATPRIMA02",
                "MATPRIMA03" },
            v);

        // The register: a new productive unit, or the unit retyped as
        // productive; then the single-unit mark from the register's count.
        const QVariantMap chave { { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("UL"), sufixo },
            { QStringLiteral("DVUL"), texto(dv) } };
        // An existing register row is found by company, unit and check digit but updated by
        // company and unit only, so every row of that unit becomes type 1.
        if (existe(QStringLiteral(
                       "SELECT EMPRESA FROM T_CADUL WHERE EMPRESA = :EMPRESA AND UL = :UL AND DVUL = :DVUL"),
                chave)) {
            executaComando(m_db,
                QStringLiteral("UPDATE T_CADUL SET TIPOUL = '1' WHERE EMPRESA = :EMPRESA AND UL = :UL"),
                { { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("UL"), sufixo } });
        } else {
            QVariantMap r = chave;
            r.insert(QStringLiteral("UFUL"), ouNulo(codUF));
            // The register's CNAE is the file's CNAE followed by the check digit from the CNAE
            // table. It is just the file's code when the table lacks it, and null when the file
            // gave none.
            r.insert(
                QStringLiteral("CNAE"), ouNulo(valor("CNAE") == Nulo ? QString() : valor("CNAE") + dvCnae));
            executaComando(m_db,
                QStringLiteral(
                    "INSERT INTO T_CADUL (EMPRESA, UL, DVUL, ULNOVA, TIPOUL, UFUL, CNAE, ULUNICA, "
                    "ULUNICAOLD, ULNOVANOVA) VALUES (:EMPRESA, :UL, :DVUL, '1', '1', :UFUL, :CNAE, "
                    "'1', '1', '1')"),
                r);
        }
        // Recomputed after every unit, since a new unit can change the company's single-unit mark.
        m_dm.integridade().RecalculaUlUnica(m_ano, raiz);
    }

    // ---------------------------------------------------------- type 3
    void produto()
    {
        const QString raiz = le(m_prod, 1);
        // The suffix's check writes "null" for a unit without questionnaire
        // row; the messages name the unit as the file does.
        const QString sufixo = m_campos.value(2);
        // sufixoValido is false when the check rewrote the suffix to "null"; the raw sufixo is
        // also what the INFCADUL lookup below uses.
        const bool sufixoValido = le(m_prod, 2) != Nulo;
        const QString dv = le(m_prod, 3);
        const QString codigo = le(m_prod, 4);
        registra(Separador);
        registra(QStringLiteral("-----------Inicializando a importação do produto %1 da Empresa/UL (%2/%3")
                     .arg(codigo, raiz, sufixo));
        QString motivo;
        // The company check comes first here, so a product of a refused or absent company is
        // reported as such before its root length is checked. The unit must already be in INFCADUL
        // with a 4-character suffix.
        if (!empresaCadastrada(raiz))
            motivo = QStringLiteral(
                "   Não existe questionário cadastrado para a Empresa %1. O produto (%2) não "
                "será importado  para a UL %3.")
                         .arg(raiz, codigo, sufixo);
        else if (raiz.size() != 8)
            motivo = QStringLiteral(
                "   A Raiz do CNPJ da Empresa deve ter 8 posições. O produto (%1) não será importado!")
                         .arg(codigo);
        else if (sufixo.size() != 4 || !sufixoValido
            || !existe(QStringLiteral(
                           "SELECT EMPRESA FROM INFCADUL WHERE EMPRESA = :EMPRESA AND SUFIXOUL = :SUFIXOUL"),
                { { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("SUFIXOUL"), sufixo } }))
            motivo = QStringLiteral(
                "    O Sufixo do CNPJ da Empresa para inclusão de produto deve ter 4 posições "
                "ser válido e ser alguma UL válida. O produto (%1) não será importado!")
                         .arg(codigo);
        if (!motivo.isEmpty()) {
            registra(motivo);
            m_r.restricoes = true;
            return;
        }
        try {
            Transacao t(m_db);
            leDemais(m_prod, 5);
            // A false result means gravaProduto refused and logged the line; nothing was inserted,
            // and the transaction is left unconfirmed.
            if (gravaProduto(raiz, sufixo, dv, codigo)) {
                t.confirma();
                registra(MargemImportacao
                    + QStringLiteral("Produto: %1 gravado para a Empresa/UL: %2/%3")
                          .arg(codigo, raiz, sufixo));
            }
        } catch (const VexErro& e) {
            falha(QStringLiteral(
                      "Ocorreu um erro na importação e não foi gravado o produto %1 para a UL %2 para a "
                      "empresa: %3")
                      .arg(codigo, sufixo, raiz),
                e);
        }
    }

    bool unidadeDeMedida(const QString& u)
    {
        // A unit counts as known when it matches either column of UNMEDIDAS; "null" and empty are
        // rejected before the lookup.
        return u != Nulo && !u.isEmpty()
            && existe(QStringLiteral("SELECT 1 FROM UNMEDIDAS WHERE UNIDMED = :U OR UNIDMEDALT = :U"),
                { { QStringLiteral("U"), u } });
    }

    // The line rules; false when the line is refused (logged).
    bool gravaProduto(const QString& raiz, const QString& sufixo, const QString& dv, const QString& codigo)
    {
        // The quantities and the total go through NumeroImportado; the service case below clears
        // the two quantities but keeps TOTPRODVEND.
        QVariantMap v { { QStringLiteral("ANOPESQ"), m_ano }, { QStringLiteral("EMPRESA"), raiz },
            { QStringLiteral("SUFIXOUL"), sufixo }, { QStringLiteral("DVUL"), texto(dv) },
            { QStringLiteral("CODPROD"), codigo }, { QStringLiteral("IND_IMPORTADO"), 1 } };
        for (const char* c : { "QTDEPROD", "QTDEVEND", "TOTPRODVEND" })
            v.insert(QLatin1String(c), NumeroImportado(valor(c)));
        // A code found in CADPROD is in the product list, and its description, unit and NCM
        // replace what the file gives, except where the unlisted branch uses the file's values.
        QSqlQuery q = executaComando(m_db,
            QStringLiteral("SELECT DESCRICAO, UNDMED, NCM FROM CADPROD WHERE CODPROD = :C"),
            { { QStringLiteral("C"), codigo } });
        const bool quoral = q.next();
        const QString descricao = quoral ? q.value(0).toString() : QString();
        const QString unidade = quoral ? q.value(1).toString() : QString();
        const QString ncm = quoral ? q.value(2).toString() : QString();
        // finish tells the driver that no more rows are needed before further commands run on the
        // same connection.
        q.finish();
        const QString consultado
            = QStringLiteral("   Valor consultado na tabela de produto e incluído na base de "
                             "dados: %1 para o campo %2.");
        // There are three cases. A code absent from the list is refused unless it starts with 9. A
        // listed code whose sixth character is 9 is a service. Any other listed code is a product
        // whose informed unit must convert, including listed codes shorter than six characters.
        if (!quoral && !codigo.startsWith(QLatin1Char('9'))) {
            registra(
                QStringLiteral("   O produto/serviço (%1) é inválido e não será importado para a Empresa/UL "
                               "%2/%3.")
                    .arg(codigo, raiz, sufixo));
            m_r.restricoes = true;
            return false;
        }
        if (!quoral) {
            // Not in the product list: as the file gives it; unknown units null.
            v.insert(QStringLiteral("CODNCM"), texto(valor("CODNCM")));
            v.insert(QStringLiteral("NPRODUTO"), texto(valor("NPRODUTO")));
            // Each unit is kept only when UNMEDIDAS knows it and is stored as null otherwise; an
            // unknown unit does not refuse the line.
            for (const char* c : { "UNIDMED", "UNIDMEDALT" })
                v.insert(QLatin1String(c), unidadeDeMedida(valor(c)) ? QVariant(valor(c)) : QVariant());
        } else if (codigo.size() > 5 && codigo.at(5) == QLatin1Char('9')) {
            // A service: only its value.
            v.insert(QStringLiteral("NPRODUTO"), descricao);
            v.insert(QStringLiteral("UNIDMED"), unidade);
            v.insert(QStringLiteral("UNIDMEDALT"), unidade);
            v.insert(QStringLiteral("CODNCM"), QVariant());
            v.insert(QStringLiteral("QTDEPROD"), QVariant());
            v.insert(QStringLiteral("QTDEVEND"), QVariant());
            registra(QStringLiteral("Código NCM gravado como nulo por se tratar de um serviço."));
            registra(QStringLiteral("Valor consultado na tabela de produto e incluído na base de dados: ")
                + descricao);
            registra(QStringLiteral("Valor consultado na tabela de produto e incluído na base de dados: ")
                + unidade);
            registra(QStringLiteral("Quantidade produzida gravada como nulo por se tratar de um serviço."));
            registra(QStringLiteral("Quantidade de Vendas gravada como nulo por se tratar de um serviço."));
        } else {
            const QString informada = valor("UNIDMEDALT");
            // The informed unit must pair with the list's unit in one UNMEDIDAS row, with UNIDMED
            // from the list and UNIDMEDALT as informed. An informed unit the line did not supply
            // is looked up as the text null.
            if (!existe(QStringLiteral("SELECT 1 FROM UNMEDIDAS WHERE UNIDMED = :U AND UNIDMEDALT = :A"),
                    { { QStringLiteral("U"), unidade }, { QStringLiteral("A"), informada } })) {
                registra(
                    QStringLiteral("   O produto/serviço (%1) não será importado para a Empresa/UL %2/%3. "
                                   "Motivo: Unidade de Medida Informada não é válida ou não é convertível "
                                   "com a Unidade de Medida KORV para o produto.")
                        .arg(codigo, raiz, sufixo));
                m_r.restricoes = true;
                return false;
            }
            v.insert(QStringLiteral("NPRODUTO"), descricao);
            v.insert(QStringLiteral("UNIDMED"), unidade);
            v.insert(QStringLiteral("CODNCM"), ncm);
            v.insert(QStringLiteral("UNIDMEDALT"), informada);
            registra(consultado.arg(descricao, QStringLiteral("NPRODUTO")));
            registra(consultado.arg(unidade, QStringLiteral("UNIDMED")));
            registra(consultado.arg(ncm, QStringLiteral("CODNCM")));
        }
        // All three cases insert the same columns; only the source of the name, units and NCM
        // differs.
        insere(QStringLiteral("INFPRODUL"),
            { "ANOPESQ", "EMPRESA", "SUFIXOUL", "DVUL", "CODPROD", "NPRODUTO", "UNIDMED", "UNIDMEDALT",
                "QTDEPROD", "QTDEVEND", "TOTPRODVEND", "CODNCM", "IND_IMPORTADO" },
            v);
        return true;
    }

    TdmForm& m_dm;
    ISaidaImportacao& m_saida;
    ResultadoImportacaoPrd& m_r;
    QSqlDatabase m_db;
    QString m_ano;
    LayoutImportacao m_emp, m_ul, m_prod;
    QString m_maquina;
    QStringList m_campos;
    QHash<QString, QString> m_valores;
    ContextoCampo m_ctx;
    QSet<QString> m_recusadas; // companies refused by this file: their units and lines are too
};

} // namespace

// A file that cannot be opened or read shows ArquivoImportacaoInvalido and returns with
// arquivoLido false and zero counts, logging no outcome.
ResultadoImportacaoPrd ImportaArquivo(TdmForm& dm, const QString& arquivo, ISaidaImportacao& saida)
{
    ResultadoImportacaoPrd r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        dm.ui().msgErro(ArquivoImportacaoInvalido);
        return r;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        dm.ui().msgErro(ArquivoImportacaoInvalido);
        return r;
    }
    f.close();
    r.arquivoLido = true;
    // Both in-memory unit lists are emptied before any line is read.
    dm.memCadUL.esvazia();
    dm.memCadULClone.esvazia();
    // A VexErro outside the per-record try blocks, such as a failed lookup during the checks, ends
    // the loop. Later lines are skipped, and records already committed stay.
    try {
        Importacao imp(dm, saida, r);
        // linhaTratada follows every line, whatever its type or outcome, so progress covers all
        // lines.
        for (const QString& linha : LinhasImportacao(DecodificaArquivoImportacao(bytes))) {
            imp.linha(linha);
            saida.linhaTratada();
        }
    } catch (const VexErro& e) {
        saida.registra(QStringLiteral("   Mensagem de erro para o suporte: ") + e.texto());
    }
    // The outcome is logged even after the loop was aborted, using the counts reached so far; the
    // final linhaTratada accounts for this step.
    RegistraDesfechoImportacao(saida, r.encontradas, r.importadas, r.restricoes);
    saida.linhaTratada();
    return r;
}

} // namespace vex::prd
