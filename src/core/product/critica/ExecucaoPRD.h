#pragma once
// One run of the product check as its rule groups see it: the reporter, the
// datasets, the open company and year, the walks over units and product
// lines, the reference look-ups (read once per run and code) and the rows
// the rules read. Each rule group registers its rules by code.
#include "core/common/critica/LinhaRegra.h"
#include "core/product/critica/TCriticaPRD.h"

#include <QHash>
#include <functional>
#include <optional>

namespace vex::prd
{

// How a rule reports: C RegistraErro, R RegistraRequerido (the condition
// means "the value is empty"), F RegistraConfirmavel, J RegistraJustificavel.
enum class Tipo { C, R, F, J };

// A product line of qryProdUl2 as the rules read it.
struct LinhaProduto {
    double QP = 0, QV = 0, V = 0; // a null reads as 0
    bool QVnulo = true, Vnulo = true;
    QString U, UA; // trailing blanks removed
    QString Uarmazenada, UAarmazenada; // as stored
    QString codProd; // trimmed
    QString nproduto; // trimmed
    QString ncm; // as stored

    // Not in the product list: the code begins with "9".
    bool nove() const { return codProd.startsWith(QLatin1Char('9')); }
    // An industrial service: the sixth character is "9".
    bool servico() const { return codProd.size() > 5 && codProd.at(5) == QLatin1Char('9'); }
    QString prefixo() const { return codProd.left(4); }
    // Prefix 2121 or 2122 (medicines).
    bool medicamento() const;
    static LinhaProduto Le(const DatasetBase& ds);
};

// What the unit rules read of a unit; the economic row and the lines only
// when the rule asks for them.
struct UnidadeProduto {
    QString id; // SUFIXOUL-DVUL
    QString sufixo, dv, sitcad, sglUf, nmun, cnae;
    QString cnpj, cnpjAlt; // EMPRESA+SUFIXOUL+DVUL and the altered one, each part trimmed
    // qryEcoUl
    double RECLIQ = 0, TOTVENDANO = 0;
    QString mat1, mat2, mat3;
    // qryProdUl2
    int linhas = 0;
    int codificadas = 0; // lines whose code does not begin with "9"
    double somaV = 0, somaV9 = 0; // TOTPRODVEND of all lines / of the "9" lines
    QStringList prefixosCodificados;
    // SITCADUL between "01" and "04" (ordinal comparison of the stored texts).
    bool emAtividade() const;
};

class ExecucaoPRD
{
public:
    using Regra = std::function<void()>;

    ExecucaoPRD(TCriticaPRD& critica, RegistradorErros& reg, const DatasetsCritica& ds,
        const QString& empresa, const QString& ano);

    TCriticaPRD& critica;
    RegistradorErros& reg;
    const DatasetsCritica& ds;
    const QString empresa;
    const QString ano;

    // Rules by code; the groups add theirs.
    QHash<int, Regra> regras;

    // The code's title formatted with the values (Format).
    QString titulo(int codigo, const QVariantList& valores = {}) const;
    // Reports through the reporter of the kind.
    void reporta(Tipo tipo, int codigo, bool condicao, const QString& mensagem, const QStringList& foco);

    // Walks qryCadUl (opened for the company when closed) from its first
    // row; the reporter knows the unit. regra gets the unit's id.
    void percorreUnidades(const std::function<void(const QString& id)>& regra);
    // Reopens qryEcoUl / qryProdUl2 for the current unit of qryCadUl.
    void abreEconomia();
    void abreLinhas();
    // For every unit, its lines (qryProdUl2 reopened) from the first; the
    // reporter knows the unit and the line's CODPROD.
    void percorreLinhas(const std::function<void(const QString& id, const LinhaProduto& l)>& regra);
    // The current unit of qryCadUl, with its economic row and lines when asked.
    UnidadeProduto unidade(const QString& id, bool economia, bool linhas);
    // Trimmed text of a field of the company row (qryCadEmp).
    QString cad(const char* campo) const;

    // Reference look-ups, each read once per run.
    bool existeProduto(const QString& codProd);
    std::optional<double> precoMedio(const QString& codProd);
    // UNIDMEDALT of the UNMedidas rows of a KORV unit, as stored.
    const QStringList& unidadesAdmitidas(const QString& u);

private:
    QHash<QString, bool> m_produtos;
    QHash<QString, std::optional<double>> m_precos;
    QHash<QString, QStringList> m_unidades;
};

// The rule groups, each in its own file.
void RegrasEmpresa(ExecucaoPRD& x);
void RegrasUnidade(ExecucaoPRD& x);
void RegrasLinha(ExecucaoPRD& x);
void RegrasReceita(ExecucaoPRD& x, Dataset& EcoUl, Dataset& InfUL, Dataset& TCadUlPorUl, Dataset& InfEmpC);

} // namespace vex::prd
