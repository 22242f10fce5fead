#pragma once
// Keeps the local-unit register (T_CadUL) consistent with the questionnaire
// tables of both surveys. chkIntegrity finds out once, after the program's
// database is connected and registered, which of the two table sets are
// installed; every operation then touches exactly the installed tables.
// All statements run on the default database with bound values. Each
// multi-statement operation is all-or-nothing (a savepoint), so it also works
// inside a transaction of the caller; failures propagate as ErroBanco.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vex
{

// Installation names used in the incomplete-installation message.
inline const QString kInstalacaoEmpresa = QStringLiteral("VEX completa");
inline const QString kInstalacaoProduto = QStringLiteral("VEX produto");

// Tables whose presence marks each survey as installed.
QStringList TabelasInstalacaoEmpresa(); // inful, infjustul
QStringList TabelasInstalacaoProduto(); // InfCadUl, InfEcoUl, InfProdUl, InfJustUls, InfJustUlPrd

// True when every table exists in db, false when none does; some but not all
// throws ErroInterno "[chkIntegrity] erro interno: instalação da <nome> incompleta".
bool InstalacaoCompleta(const QSqlDatabase& db, const QString& nomeInstalacao, const QStringList& tabelas);

class TIntegridade
{
public:
    // Requires a registered, connected default database (ErroInterno with the
    // system's "Database default não definido" / "Diretorio da base de dados
    // não definido" texts otherwise); sets both flags, product first.
    void chkIntegrity();

    bool empresaInstalada() const { return m_empresa; }
    bool produtoInstalado() const { return m_produto; }
    // For tests and tools that know the flags already.
    void defineFlags(bool empresa, bool produto)
    {
        m_empresa = empresa;
        m_produto = produto;
    }

    // Recomputes ULUNICA of every register row of the company and returns it
    // ("1" single-unit, "0" several); "1" clears the company's 81 regional
    // values when the company survey is installed.
    QString RecalculaUlUnica(const QString& ano, const QString& empresa);
    // Deletes the unit's product-survey rows (sufixo "ALL": every unit).
    void ExcluiLinhasProduto(const QString& ano, const QString& empresa, const QString& sufixo);
    // Creates the unit's InfCadUl/InfEcoUl rows when the company has a product questionnaire.
    void GaranteLinhasProduto(
        const QString& ano, const QString& empresa, const QString& dv, const QString& sufixo);
    void MarcaNaoProdutiva(const QString& ano, const QString& empresa, const QString& ul);
    void MarcaProdutiva(const QString& ano, const QString& empresa, const QString& dv, const QString& ul);
    // Removes a unit from the register and from every installed questionnaire table.
    void ExcluiUL(const QString& ano, const QString& empresa, const QString& ul);
    // Adds a unit typed in by the respondent (type "0" in vexcom, "1" in vexprd).
    void IncluiULCadastro(const QString& ano, const QString& empresa, const QString& dv, const QString& ul);
    // Sets the unit's type, making sure it has its INFUL row and the product rows its type needs.
    void DefineTipoUL(const QString& ano, const QString& empresa, const QString& tipo, const QString& dv,
        const QString& ul);
    // vexprd: creates InfCadUl and InfEcoUl rows of every industrial productive unit of the company.
    void CriaLinhasProdutoEmpresa(const QString& ano, const QString& empresa);

private:
    bool m_empresa = false;
    bool m_produto = false;
};

} // namespace vex
