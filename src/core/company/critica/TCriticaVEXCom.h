#pragma once
// The check of the company questionnaire: its catalogue and its rule groups,
// run in a fixed order by Executa. Each rule group lives in its own source
// file (CriticaSede.cpp, CriticaUnidadeColeta.cpp, CriticaComplementar.cpp,
// CriticaDistritoCep.cpp shared by the two address blocks);
// a group's catalogue rows live in a catalogue file beside it.
#include "core/common/base/IPrincipal.h"
#include "core/common/critica/LinhaRegra.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/critica/TProgressCustomCritica.h"
#include "core/common/db/DatasetBase.h"

namespace vex
{

class TCriticaVEXCom : public TProgressCustomCritica
{
public:
    // Builds the complete catalogue; titles and help texts that name the
    // survey year take principal.AnoPesq().
    TCriticaVEXCom(quint8 modo, IInteracao& ui, IPrincipal& principal);

    // INFUL rows of the open company (IPrincipal::CnpjAtual) in the survey year.
    // ErroBanco when they cannot be counted.
    int QtdUL() override;

    // One complete run: the rule groups in order report through reg (reset
    // first). Cad is the company's INFCADC row, UL its INFUL rows, Emp its
    // INFEMPC row, Reg its INFREGC row, TCadUl its T_CadUL rows. Rules never
    // raise on stored values; a reference table that cannot be read ends the
    // run with ErroBanco after its error box.
    void Executa(RegistradorErros& reg, DatasetBase& Cad, DatasetBase& UL, DatasetBase& Emp, DatasetBase& Reg,
        DatasetBase& TCadUl);

protected:
    void CarregaErros() override;
    void CarregaErrosComp() override;

    // One rule group bound to the datasets of a run.
    using GrupoRegras = std::function<void()>;
    // The rule groups in the order Executa runs them; a subclass may append
    // its own after calling this one.
    virtual QList<GrupoRegras> Grupos(
        DatasetBase& Cad, DatasetBase& UL, DatasetBase& Emp, DatasetBase& Reg, DatasetBase& TCadUl);

    void CriticaSede(DatasetBase& Cad, DatasetBase& Emp);
    void CriticaUnidadeColeta(DatasetBase& Cad);

    // The district and postcode rules of one address block: its rule codes,
    // INFCADC fields and focus names.
    struct BlocoEndereco {
        int codDistrito, codCepMunicipio, codCepDivergente;
        QString codUF, codMun, distrito, cep, uf, municipio;
        QString focoDistrito, focoCep, focoCepDivergente, focoMunicipio;
    };
    // Reports the block's district rule, then its two postcode rules from one
    // ConsultaCep; each rule runs only when its code is in the catalogue.
    void CriticaDistritoCep(DatasetBase& Cad, const BlocoEndereco& b);
    void CriticaComplementar(DatasetBase& Cad);
    // Shorthands of the rule groups over the company's INFEMPC row: v and t
    // read a number or a text of Emp by field name, titulo and formatado give
    // a code's title (formatted with values), regra applies one rule (AplicaRegra)
    // through the running reporter.
    struct AtalhosRegras {
        std::function<double(const char*)> v;
        std::function<QString(const char*)> t;
        std::function<QString(int)> titulo;
        std::function<QString(int, const QVariantList&)> formatado;
        std::function<void(int, const std::function<LinhasRegra()>&)> regra;
    };
    AtalhosRegras Atalhos(DatasetBase& Emp);

    void CriticaEconomica(DatasetBase& Cad, DatasetBase& Emp);
    void CriticaCapituloH(DatasetBase& Reg);
    void CriticaUL(DatasetBase& UL, DatasetBase& Emp);
    void CriticaConjunto(
        DatasetBase& Cad, DatasetBase& UL, DatasetBase& Emp, DatasetBase& Reg, DatasetBase& TCadUl);

public:
    // The reporter of the running Executa; ErroInterno outside a run.
    RegistradorErros& reg() const;

protected:
    IPrincipal& principal() const { return m_principal; }

private:
    IPrincipal& m_principal;
    RegistradorErros* m_reg = nullptr;
};

} // namespace vex
