/*
 * Builds the product check's catalogue of error codes from the survey year's texts and runs its
 * rules. Executa creates the per-run ExecucaoPRD and lets the company, unit and line groups
 * register their rules in its table. It then resets the reporter and starts progress, and
 * CriticaProduto walks OrdemAvaliacao, calling each registered rule whose code the catalogue
 * holds. CriticaReceitaEmpresa reuses the same run state with a temporary table for codes 31 to
 * 33. Both walking methods throw ErroInterno unless an Executa has created m_execucao.
 */
#include "core/product/critica/TCriticaPRD.h"

#include "core/common/base/VexErro.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/CatalogoProduto.h"
#include "core/product/critica/ExecucaoPRD.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

// Binds the thirteen datasets positionally in the struct's member order; every member is a
// Dataset&, so a reordered member list would still compile while pairing the wrong datasets.
DatasetsCritica DatasetsCritica::DoModulo(TdmForm& dm)
{
    return { dm.qryCadEmp, dm.qryCadUl, dm.qryCadProdCritica, dm.qryProdUl2Critica, dm.qryPrecoMedioProduto,
        dm.qryInfUL, dm.qryTCadUlPorUl, dm.qryInfEmpC, dm.qryUls2, dm.qryUNMedidas, dm.qryEcoUl,
        dm.qryProdUl2, dm.qryUls };
}

TCriticaPRD::TCriticaPRD(quint8 modo, IInteracao& ui, IPrincipal& principal)
    : TProgressCustomCritica(modo, ui)
    , m_principal(principal)
    , m_textos(TextosProduto(principal.AnoPesq()))
{
    // AdicionaCodigos reads m_textos, which the initializer list has already built by this point.
    MontaCatalogo();
}

TCriticaPRD::TCriticaPRD(quint8 modo, IInteracao& ui, IPrincipal& principal, SemJanela semJanela)
    : TProgressCustomCritica(modo, ui, semJanela)
    , m_principal(principal)
    , m_textos(TextosProduto(principal.AnoPesq()))
{
    MontaCatalogo();
}

TCriticaPRD::~TCriticaPRD() = default;

void TCriticaPRD::MontaCatalogo()
{
    // Removes entries one by one by the code of the first, so a second call from a derived
    // constructor starts from an empty catalogue instead of adding duplicate codes.
    while (QtdErros() > 0)
        RemoveErro(Erros().constFirst().Codigo);
    // Virtual calls here reach the class being constructed.
    CarregaErros();
    CarregaErrosComp();
}

void TCriticaPRD::AdicionaCodigos(const QList<int>& codigos)
{
    for (int c : codigos) {
        // QHash::operator[] on a code absent from the texts inserts and returns a default RErro,
        // so that entry gets an empty title and help.
        const RErro& e = m_textos[c];
        AdicionaErro(c, e.Titulo, e.Ajuda, 0);
    }
}

void TCriticaPRD::CarregaErros()
{
    AdicionaCodigos(CodigosCarregaErrosPRD());
}

void TCriticaPRD::CarregaErrosComp()
{
    AdicionaCodigos(CodigosCarregaErrosComp());
}

const QList<int>& TCriticaPRD::OrdemAvaliacao()
{
    // Built once, on the first call: 0..36 without 9, 19 and 31..33 (32 codes), then 500..529
    // without 510 (29 codes), 61 in all; 31 to 33 are evaluated only by CriticaReceitaEmpresa.
    static const QList<int> ordem = [] {
        QList<int> o;
        for (int c = 0; c <= 36; ++c)
            if (c != 9 && c != 19 && (c < 31 || c > 33))
                o.append(c);
        for (int c = 500; c <= 529; ++c)
            if (c != 510)
                o.append(c);
        return o;
    }();
    return ordem;
}

void TCriticaPRD::Executa(RegistradorErros& reg, const DatasetsCritica& ds)
{
    if (Modo() != 0)
        throw ErroInterno(u"[TCriticaPRD.Executa] erro interno: modo %1 só lê o catálogo"_s.arg(Modo()));
    // Replaces the state of any previous run; the three rule groups then fill its rule table
    // before the walk starts.
    m_execucao
        = std::make_unique<ExecucaoPRD>(*this, reg, ds, m_principal.CnpjAtual(), m_principal.AnoPesq());
    RegrasEmpresa(*m_execucao);
    RegrasUnidade(*m_execucao);
    RegrasLinha(*m_execucao);
    reg.reinicia();
    IniciaProgresso();
    CriticaProduto(ds);
}

void TCriticaPRD::CriticaProduto(const DatasetsCritica& ds)
{
    if (!m_execucao)
        throw ErroInterno(u"[TCriticaPRD.CriticaProduto] erro interno: fora de Executa"_s);
    for (int codigo : OrdemAvaliacao()) {
        const auto regra = m_execucao->regras.constFind(codigo);
        // A rule runs only when its code is both in the catalogue and registered, but the progress
        // step is taken either way, so the bar always advances 61 times.
        if (ExisteErro(codigo) && regra != m_execucao->regras.constEnd())
            (*regra)();
        Valida().Etapa();
    }
    ds.qryCadUl.fecha();
}

void TCriticaPRD::CriticaReceitaEmpresa(
    Dataset& EcoUl, Dataset& ProdUl2, Dataset& InfUL, Dataset& TCadUlPorUl, Dataset& InfEmpC, Dataset& CadUl)
{
    Q_UNUSED(ProdUl2);
    Q_UNUSED(CadUl);
    if (!m_execucao)
        throw ErroInterno(u"[TCriticaPRD.CriticaReceitaEmpresa] erro interno: fora de Executa"_s);
    QHash<int, ExecucaoPRD::Regra> regras;
    // Parks the main rule table and starts from an empty one, so only the revenue rules registered
    // next are found; the second swap puts the main table back.
    std::swap(regras, m_execucao->regras);
    RegrasReceita(*m_execucao, EcoUl, InfUL, TCadUlPorUl, InfEmpC);
    // Same held-and-registered test as CriticaProduto, with one progress step per code.
    for (int codigo : { 31, 32, 33 }) {
        const auto regra = m_execucao->regras.constFind(codigo);
        if (ExisteErro(codigo) && regra != m_execucao->regras.constEnd())
            (*regra)();
        Valida().Etapa();
    }
    std::swap(regras, m_execucao->regras);
}

} // namespace vex::prd
