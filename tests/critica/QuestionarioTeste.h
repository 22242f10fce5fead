#pragma once
// A fresh installed data folder with one company whose questionnaire breaks
// no cadastral rule, the data module on it and the check wiring of the
// desktop program. Tests change fields by SQL, then run the check.
#include "company/BancoTeste.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/company/critica/VerificacaoPendencias.h"
#include "support/QuestionarioLimpo.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

// Readable texts in assertion failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vextest
{

inline const QString kEmpresa = QStringLiteral("11222333");

class QuestionarioTeste : public ModuloTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Rewrites the company's INFCADC and INFEMPC rows with the clean values
    // and then the given ones (column -> value; "" stores NULL).
    void define(const QMap<QString, QString>& cad, const QMap<QString, QString>& emp = {});
    // Adds local units (T_CadUL and INFUL rows; V0195 per unit).
    void adicionaUL(const QString& ul, double v0195 = 100);
    // Opens the questionnaire as the navigator does and runs the check;
    // returns the list's captions in their final order.
    QStringList verifica();
    // Captions of one code, in list order.
    QStringList legendasDoCodigo(int codigo) const;
    // The code of every listed error, one per entry, sorted: what a rule
    // lists beside the one a case looks at shows here.
    QList<int> codigosListados() const;

    vex::ModeloListaErros m_lista;
    std::unique_ptr<vex::VerificacaoPendencias> m_pendencias;
    vex::VerificacaoPendencias::FabricaCritica m_fabrica;
};

} // namespace vextest
