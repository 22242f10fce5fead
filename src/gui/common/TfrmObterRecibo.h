#pragma once
// "Obter Recibo de Entrega": the user types a CNPJ and the agency's
// transmitter is started in receipt mode ("-c", year, the 14 digits, survey
// code, questionnaire kind). The window stays open until the user closes it.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vex
{

class IInteracao;

class TfrmObterRecibo : public QDialog
{
    Q_OBJECT
public:
    // pastaProgramas: where the transmitter is. ui outlives the window.
    TfrmObterRecibo(IInteracao& ui, const QString& pastaProgramas, QWidget* pai = nullptr);

    // What the opening command sets before showing: the survey code
    // ("VEXXX"), the questionnaire kind ("C") and the survey year.
    void DefineDados(const QString& codigoPesquisa, const QString& tipo, const QString& ano);

    // "Obter Recibo": the three checks of the CNPJ (a failure is shown and
    // the field keeps the focus and its text), then the transmitter.
    void ObtemRecibo();

    QLineEdit* Cnpj() const { return m_cnpj; }
    QPushButton* Botao() const { return m_botao; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    IInteracao& m_ui;
    QString m_pastaProgramas;
    QString m_codigo, m_tipo, m_ano;
    QLineEdit* m_cnpj;
    QPushButton* m_botao;
};

} // namespace vex
