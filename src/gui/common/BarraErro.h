#pragma once
// The error bar above a chapter screen opened from the error list: "Erro:" +
// code, "<<< Anterior" / "Próximo >>>" through the fields of the error, and
// "Justifique" (justify-kind errors) and "Confirma?" (confirm-kind errors).
// It only shows the state and announces the buttons; its owner acts.
#include <QWidget>

class QLabel;
class QPushButton;

namespace vex
{

class BarraErro : public QWidget
{
    Q_OBJECT
public:
    // codigo: three digits; icone: the list icon of the error (18 justify,
    // 21 confirm, others neither).
    BarraErro(const QString& codigo, int icone, QWidget* pai = nullptr);

    // The field shown (0-based) of total: "<<< Anterior" off on the first,
    // "Próximo >>>" off on the last (both off for a single field).
    void DefineCampo(int campo, int total);
    // After "Confirma?" stored the confirmation.
    void DesabilitaConfirma();

    QPushButton* Anterior() const { return m_anterior; }
    QPushButton* Proximo() const { return m_proximo; }
    QPushButton* Justifique() const { return m_justifique; }
    QPushButton* Confirma() const { return m_confirma; }
    QLabel* Rotulo() const { return m_rotulo; }

signals:
    void anteriorPedido();
    void proximoPedido();
    void justifiquePedido();
    void confirmaPedido();

private:
    QLabel* m_rotulo;
    QPushButton* m_anterior;
    QPushButton* m_proximo;
    QPushButton* m_justifique;
    QPushButton* m_confirma;
};

} // namespace vex
