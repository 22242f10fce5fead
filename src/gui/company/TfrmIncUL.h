#pragma once
// The local-unit inclusion dialog: the company's root shown, the new unit's
// order number and check digits typed; OK only with a valid CNPJ. The caller
// (the local-unit chapter) adds the unit to the register.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vex
{

class IInteracao;

class TfrmIncUL : public QDialog
{
    Q_OBJECT
public:
    TfrmIncUL(const QString& raiz, IInteracao& ui, QWidget* pai = nullptr);

    // Shows the dialog modally for raiz; on OK returns QDialog::Accepted with
    // the typed order number and check digits in sufixo and dv.
    static int IncluiUL(
        const QString& raiz, IInteracao& ui, QString& sufixo, QString& dv, QWidget* pai = nullptr);

    // OK: closes the dialog when root + order number + check digits form a
    // valid CNPJ; otherwise "CNPJ inválido" and the focus back to the order number.
    void Confirma();

    QString Sufixo() const;
    QString Dv() const;
    QLineEdit* EditRaiz() const { return m_raiz; }
    QLineEdit* EditSufixo() const { return m_sufixo; }
    QLineEdit* EditDv() const { return m_dv; }
    QPushButton* BotaoOk() const { return m_ok; }
    QPushButton* BotaoCancelar() const { return m_cancelar; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    bool valida();

    IInteracao& m_ui;
    QLineEdit* m_raiz;
    QLineEdit* m_sufixo;
    QLineEdit* m_dv;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
};

} // namespace vex
