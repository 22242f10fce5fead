// Company rules: the identification row (INFCADEMP), its situation and
// structural changes, the linked CNPJs, and the register's productive units.
#include "core/common/db/Comando.h"
#include "core/common/valida/Cnpj.h"
#include "core/common/valida/Email.h"
#include "core/product/critica/ExecucaoPRD.h"

#include <QHash>
#include <QSqlQuery>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// The company row as the rules read it: trimmed texts.
struct Empresa {
    const ExecucaoPRD& x;
    QString operator()(const char* campo) const { return x.cad(campo); }
    bool vazio(const char* campo) const { return x.cad(campo).isEmpty(); }
    bool umDe(const char* campo, std::initializer_list<const char*> valores) const
    {
        const QString v = x.cad(campo);
        for (const char* c : valores)
            if (v == QLatin1String(c))
                return true;
        return false;
    }
    // Empty or "00": no structural change, no other form of link.
    bool semMarca(const char* campo) const { return umDe(campo, { "", "00" }); }
    // Linked CNPJ n (1 to 3): root + order number + check digits.
    QString ligacao(int n) const
    {
        const QByteArray s = QByteArray::number(n);
        return x.cad(("RAIZLIG" + s).constData()) + x.cad(("SUFLIG" + s).constData())
            + x.cad(("DVLIG" + s).constData());
    }
    bool ligacaoValida(int n) const { return ligacao(n).isEmpty() || CnpjValido(ligacao(n)); }
};

// One company rule: reported once when its condition holds.
struct RegraEmpresa {
    int codigo;
    Tipo tipo;
    std::function<bool(const Empresa&)> condicao;
    QStringList foco;
};

QStringList focoLigacao(int n)
{
    const QString s = QString::number(n);
    return { u"db02CRAIZLIG"_s + s, u"db02CSUFLIG"_s + s, u"db02CDVLIG"_s + s };
}

// The occurrence year as a whole number; false when it is none.
bool anoOcorrencia(const Empresa& e, int& ano)
{
    bool ok = false;
    ano = e("DATANO").toInt(&ok);
    return ok;
}

// clang-format off
QList<RegraEmpresa> tabela(const QString& anoPesquisa)
{
    const int ano = anoPesquisa.toInt();
    return {
        {27, Tipo::C, [](const Empresa& e) { return e.vazio("NRESP") || e.vazio("CARGORESP") || e.vazio("DDDRESP") || e.vazio("TELRESP"); }, {u"db02ANRESP"_s}},
        {28, Tipo::C, [](const Empresa& e) { return e.vazio("EMAILRESP"); }, {u"db02AEMAILRESP"_s}},
        {29, Tipo::F, [](const Empresa& e) { return e.vazio("SITE"); }, {u"db02ASite"_s}},
        {515, Tipo::R, [](const Empresa& e) { return e.vazio("SITCAD"); }, {u"db02CSITCAD"_s}},
        {516, Tipo::C, [](const Empresa& e) { return e.umDe("SITCAD", {"03", "04"}) && (e.vazio("DATMES") || e.vazio("DATANO")); }, {u"db02CDATMES"_s, u"db02CDATANO"_s}},
        {517, Tipo::C, [anoPesquisa](const Empresa& e) { return e.umDe("SITCAD", {"03", "04"}) && !e.vazio("DATANO") && e("DATANO") != anoPesquisa; }, {u"db02CDATANO"_s}},
        {518, Tipo::C, [](const Empresa& e) { return e.umDe("MUDESTR", {"01", "02", "03"}) && (e.vazio("DATMES") || e.vazio("DATANO")); }, {u"db02CDATMES"_s, u"db02CDATANO"_s}},
        {519, Tipo::C, [](const Empresa& e) { return e("SITCAD") == u"01"_s && e.semMarca("MUDESTR") && (!e.vazio("DATMES") || !e.vazio("DATANO")); }, {u"db02CDATMES"_s, u"db02CDATANO"_s}},
        {520, Tipo::C, [](const Empresa& e) { return (!e.semMarca("MUDESTR") || !e.semMarca("OUTFORMASLIG")) && e.ligacao(1).size() != 14 && e.ligacao(2).size() != 14 && e.ligacao(3).size() != 14; }, focoLigacao(1)},
        {522, Tipo::C, [](const Empresa& e) { return (e("MUDESTR") == u"06"_s || e.umDe("OUTFORMASLIG", {"01", "02", "03"})) && e.vazio("OBSGERAL"); }, {u"db02CMUDESTR"_s, u"db02COBSGERAL"_s}},
        // A year that is not a whole number is no year either: reported here rather than ending the run.
        {523, Tipo::C, [ano](const Empresa& e) { int n = 0; return !e.vazio("DATANO") && (!anoOcorrencia(e, n) || n > ano); }, {u"db02CDATANO"_s}},
        {524, Tipo::C, [](const Empresa& e) { return !e.ligacaoValida(1); }, focoLigacao(1)},
        {525, Tipo::C, [](const Empresa& e) { return !e.ligacaoValida(2); }, focoLigacao(2)},
        {526, Tipo::C, [](const Empresa& e) { return !e.ligacaoValida(3); }, focoLigacao(3)},
        // A link part that holds only blanks (an import may leave them) counts as not filled.
        {527, Tipo::C, [](const Empresa& e) { return e.vazio("RAIZLIG1") && !e.vazio("RAIZLIG2"); }, {u"db02CRAIZLIG1"_s}},
        {528, Tipo::C, [](const Empresa& e) { return (e.vazio("RAIZLIG1") || e.vazio("RAIZLIG2")) && !e.vazio("RAIZLIG3"); }, {u"db02CRAIZLIG1"_s, u"db02CRAIZLIG2"_s}},
        {529, Tipo::C, [](const Empresa& e) { return e.semMarca("MUDESTR") && e.semMarca("OUTFORMASLIG") && !(e.ligacao(1) + e.ligacao(2) + e.ligacao(3)).isEmpty(); }, focoLigacao(1)},
    };
}
// clang-format on

void garanteEmpresa(ExecucaoPRD& x)
{
    Dataset& cad = x.ds.qryCadEmp;
    if (!cad.ativo()) {
        cad.defineParametro(u"pemp"_s, x.empresa);
        cad.abre();
    }
}

// 0: the company has no INFCADUL row.
void regra0(ExecucaoPRD& x)
{
    QSqlQuery q = executaComando(
        x.ds.qryCadUl.banco(), u"select * from infcadul where empresa = :emp"_s, { { u"emp"_s, x.empresa } });
    x.reporta(Tipo::R, 0, !q.next(), x.titulo(0), { u"db02BEmpresa"_s });
}

// 1: every INFCADEMP row of the company has its company name.
void regra1(ExecucaoPRD& x)
{
    Dataset& cad = x.ds.qryCadEmp;
    const QVariant marca = cad.marcador();
    for (cad.primeiro(); !cad.eof(); cad.proximo()) {
        const QString sede = x.cad("SEDE") + u'-' + x.cad("DVCNPJ");
        x.reporta(Tipo::C, 1, x.cad("RAZAO").isEmpty(), x.titulo(1, { sede }), { u"db02ARazao"_s });
    }
    if (!marca.isNull())
        cad.vaiParaMarcador(marca);
}

// 35: the respondent's e-mail, when given, passes the validator; the list
// says why it does not.
void regra35(ExecucaoPRD& x)
{
    const QString email = x.cad("EMAILRESP");
    QString motivo;
    const bool invalido = !email.isEmpty() && !ValidaEmail(email, motivo);
    x.reporta(Tipo::C, 35, invalido, x.titulo(35) + u". "_s + motivo, { u"db02AEMAILRESP"_s });
}

// 507: the first productive unit of the register (qryUls, in UL order)
// without its INFCADUL row or with state, municipality or situation empty.
void regra507(ExecucaoPRD& x)
{
    Dataset& uls = x.ds.qryUls;
    uls.fecha();
    uls.defineParametro(u"xEmpresa"_s, x.empresa);
    uls.abre();
    Dataset& cadUl = x.ds.qryCadUl;
    if (!cadUl.ativo()) {
        cadUl.defineParametro(u"pemp"_s, x.empresa);
        cadUl.abre();
    }
    // The questionnaire's units by order number: whether each is complete.
    QHash<QString, bool> completas;
    for (cadUl.primeiro(); !cadUl.eof(); cadUl.proximo()) {
        bool completa = true;
        for (const QString& campo : { u"SGLUFUL"_s, u"NMUNUL"_s, u"SITCADUL"_s })
            completa = completa && !cadUl.campo(campo).texto().trimmed().isEmpty();
        completas.insert(cadUl.campo(u"SUFIXOUL"_s).texto().trimmed(), completa);
    }
    bool incompleta = false;
    for (uls.primeiro(); !uls.eof() && !incompleta; uls.proximo())
        incompleta = !completas.value(uls.campo(u"UL"_s).texto().trimmed(), false);
    cadUl.primeiro();
    x.reporta(Tipo::C, 507, incompleta, x.titulo(507), { u"db02BSITCADUL"_s });
}

// 521: each linked CNPJ differs from the questionnaire's, one entry per link.
void regra521(ExecucaoPRD& x)
{
    const Empresa e { x };
    const QString proprio = x.cad("EMPRESA") + x.cad("SEDE") + x.cad("DVCNPJ");
    for (int n = 1; n <= 3; ++n)
        x.reporta(Tipo::C, 521, e.ligacao(n) == proprio, x.titulo(521, { u"0"_s + QString::number(n) }),
            focoLigacao(n));
}

} // namespace

void RegrasEmpresa(ExecucaoPRD& x)
{
    auto empresa = [&x](const std::function<void(ExecucaoPRD&)>& regra) {
        return [&x, regra] {
            garanteEmpresa(x);
            regra(x);
        };
    };
    x.regras.insert(0, [&x] { regra0(x); });
    x.regras.insert(1, empresa(regra1));
    x.regras.insert(35, empresa(regra35));
    x.regras.insert(507, [&x] { regra507(x); });
    x.regras.insert(521, empresa(regra521));
    for (const RegraEmpresa& r : tabela(x.ano)) {
        x.regras.insert(r.codigo, empresa([r](ExecucaoPRD& x) {
            x.reporta(r.tipo, r.codigo, r.condicao(Empresa { x }), x.titulo(r.codigo), r.foco);
        }));
    }
}

} // namespace vex::prd
