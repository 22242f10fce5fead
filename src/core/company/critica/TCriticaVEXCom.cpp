/*
 * The check of the company questionnaire. The constructor fills the catalogue from the cadastral,
 * economic, unit and combined catalogues and their complementary sets. Executa binds the reporter
 * for one run and calls the groups from Grupos in order. Rules reach the reporter through reg(),
 * which works only while Executa is running. Atalhos bundles Emp readers, title formatting and
 * rule application for the rule files. QtdUL counts the units with its own query.
 */
#include "core/company/critica/TCriticaVEXCom.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "core/company/critica/CatalogoCadastral.h"
#include "core/company/critica/CatalogoEconomico.h"
#include "core/company/critica/CatalogoUnidadesLocais.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/LeituraValores.h"

#include <QSqlError>

namespace vex
{

TCriticaVEXCom::TCriticaVEXCom(quint8 modo, IInteracao& ui, IPrincipal& principal)
    : TProgressCustomCritica(modo, ui)
    , m_principal(principal)
{
    // Called here rather than in the base: a base constructor cannot reach
    // the overrides. Later groups add their rows to these two functions.
    TCriticaVEXCom::CarregaErros();
    // The qualified calls are not virtual, so a further subclass's overrides are never run from
    // this constructor.
    TCriticaVEXCom::CarregaErrosComp();
}

void TCriticaVEXCom::CarregaErros()
{
    const QString ano = m_principal.AnoPesq();
    // Rows are added catalogue by catalogue in this list order; the survey year is read once and
    // passed to each catalogue that needs it.
    for (const TArrRecErro& grupo :
        { CatalogoCadastral(ano), CatalogoEconomico(ano), CatalogoUL(ano), CatalogoConjunto(ano) })
        for (const RErro& e : grupo)
            AdicionaErro(e.Codigo, e.Titulo, e.Ajuda, e.PorUL);
}

void TCriticaVEXCom::CarregaErrosComp()
{
    // Of the complementary sets, only the economic one takes the survey year.
    for (const TArrRecErro& grupo :
        { CatalogoCadastralComp(), CatalogoEconomicoComp(m_principal.AnoPesq()), CatalogoConjuntoComp() })
        for (const RErro& e : grupo)
            AdicionaErro(e.Codigo, e.Titulo, e.Ajuda, e.PorUL);
}

int TCriticaVEXCom::QtdUL()
{
    const auto consulta = NovaConsulta();
    // With no query object, the count is 0 and nothing is raised.
    if (!consulta)
        return 0;
    QSqlQuery& q = *consulta;
    // Positional parameters: the first ? takes CnpjAtual and the second takes AnoPesq, in the
    // order of the addBindValue calls below.
    if (!q.prepare(QStringLiteral("select count(*) as tot from inful where empresa = ? and anopesq = ? "))) {
        throw ErroBanco(q.lastError().text());
    }
    q.addBindValue(m_principal.CnpjAtual());
    q.addBindValue(m_principal.AnoPesq());
    // count(*) yields one row, so a missing row is treated as a failure, as a failed exec is.
    if (!q.exec() || !q.next())
        throw ErroBanco(q.lastError().text());
    return q.value(QStringLiteral("tot")).toInt();
}

RegistradorErros& TCriticaVEXCom::reg() const
{
    if (!m_reg)
        throw ErroInterno(QStringLiteral("[TCriticaVEXCom] erro interno: regra fora de Executa"));
    return *m_reg;
}

void TCriticaVEXCom::Executa(RegistradorErros& reg, DatasetBase& Cad, DatasetBase& UL, DatasetBase& Emp,
    DatasetBase& Reg, DatasetBase& TCadUl)
{
    // The destructor clears m_reg when Executa leaves, whether by return or by an exception such
    // as ErroBanco. After the run, reg() raises ErroInterno again instead of returning the
    // caller's reporter.
    struct Escopo {
        RegistradorErros*& alvo;
        ~Escopo() { alvo = nullptr; }
    } escopo { m_reg };
    m_reg = &reg;
    // The reporter is reset before progress starts, so a second run over the same reporter does
    // not keep the first run's reports.
    reg.reinicia();
    IniciaProgresso();

    // The groups are built per call and capture this call's datasets by reference, so they must
    // not be kept after Executa returns.
    for (const GrupoRegras& grupo : Grupos(Cad, UL, Emp, Reg, TCadUl))
        grupo();
    // Not reached when a group throws; only the scope guard runs then.
    ConcluiProgresso();
}

QList<TCriticaVEXCom::GrupoRegras> TCriticaVEXCom::Grupos(
    DatasetBase& Cad, DatasetBase& UL, DatasetBase& Emp, DatasetBase& Reg, DatasetBase& TCadUl)
{
    // The economic chapters (Cad, Emp), chapter H (Reg), the local units
    // (UL, Emp) and the company against its units (all five) follow the
    // cadastral groups, in that order.
    return {
        [this, &Cad, &Emp] { CriticaSede(Cad, Emp); },
        [this, &Cad] { CriticaUnidadeColeta(Cad); },
        [this, &Cad] { CriticaComplementar(Cad); },
        [this, &Cad, &Emp] { CriticaEconomica(Cad, Emp); },
        [this, &Reg] { CriticaCapituloH(Reg); },
        [this, &UL, &Emp] { CriticaUL(UL, Emp); },
        [this, &Cad, &UL, &Emp, &Reg, &TCadUl] { CriticaConjunto(Cad, UL, Emp, Reg, TCadUl); },
    };
}

TCriticaVEXCom::AtalhosRegras TCriticaVEXCom::Atalhos(DatasetBase& Emp)
{
    // reg() is resolved when the shortcuts are made, so Atalhos must be called inside Executa; an
    // ErroInterno is raised otherwise. The regra shortcut keeps this reporter.
    RegistradorErros& r = reg();
    return {
        [&Emp](const char* campo) { return regras::Num(Emp, QString::fromLatin1(campo)); },
        [&Emp](const char* campo) { return regras::Txt(Emp, QString::fromLatin1(campo)); },
        [this](int codigo) { return TituloErro(codigo); },
        [this](int codigo, const QVariantList& valores) { return Format(TituloErro(codigo), valores); },
        [this, &r](int codigo, const std::function<LinhasRegra()>& linhas) {
            // Uses this object as the progress and catalogue source, so the rule runs only if the
            // code was loaded by CarregaErros or CarregaErrosComp.
            AplicaRegra(*this, r, codigo, linhas);
        },
    };
}

} // namespace vex
