#pragma once
// A fresh installed data folder with one product questionnaire that breaks
// no rule (company 11222333, head office and single unit 0001-81, two lines
// of the product list), the product data module on it and the check wiring
// of vexprd. Tests change rows by SQL, then run the check.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/PrincipalValores.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/VerificacaoPendencias.h"
#include "support/PastaInstalada.h"
#include "support/QuestionarioProdutoLimpo.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// Readable texts in assertion failures (one definition for every test header).
#ifndef VEXTEST_PRINTTO_QSTRING
#define VEXTEST_PRINTTO_QSTRING
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
#endif

namespace vextest
{

inline const QString kRaiz = QStringLiteral("11222333");

class QuestionarioProduto : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements on the store (values bound by name); a failure ends the test.
    void sql(const QString& s, const QVariantMap& valores = {});
    void sql(const QStringList& comandos);
    // First column of the first row, "<nenhuma>" without rows.
    QString valor(const QString& s);
    // Back to the clean questionnaire (and the shipped reference prices).
    void reinicia();
    // Adds a product line to unit 0001 (values NULL when not given).
    void linha(
        const QString& codProd, const QVariantMap& valores, const QString& sufixo = QStringLiteral("0001"));
    // Adds a unit to the register and the questionnaire (situation 01, in São Paulo).
    void unidade(const QString& sufixo, const QString& dv);

    // Opens the questionnaire as vexprd does and runs the check; returns the
    // list's captions in their final order.
    QStringList verifica();
    // Codes listed by the last check, in list order.
    QList<int> codigos() const;
    int vezes(int codigo) const { return int(codigos().count(codigo)); }
    QStringList legendasDoCodigo(int codigo) const;

    PastaInstalada m_pasta;
    QSqlDatabase m_db;
    vex::PrincipalValores m_principal { QStringLiteral("2023"), QStringLiteral("P") };
    vex::InteracaoGravada m_ui;
    std::unique_ptr<vex::prd::TdmForm> m_dm;
    vex::ModeloListaErros m_lista;
    std::unique_ptr<vex::prd::VerificacaoPendencias> m_pendencias;
    bool m_concluida = false;
};

// One case of a rule table: SQL applied to the clean questionnaire, codes
// that must be listed and codes that must not.
struct CasoRegra {
    const char* nome;
    QStringList comandos;
    QList<int> esperados;
    QList<int> ausentes;
};

} // namespace vextest
