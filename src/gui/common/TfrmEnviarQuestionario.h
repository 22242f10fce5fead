#pragma once
// "Transmitir Questionário via Internet": the user ticks the declaration,
// chooses a package and starts the agency's transmitter with it. The window
// does not look into the package (the transmitter judges it) and does not
// wait for the transmitter; it stays open until the user closes it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vex
{

class IInteracao;

class TfrmEnviarQuestionario : public QDialog
{
    Q_OBJECT
public:
    // pastaProgramas: where the transmitter and the db folder are. ui outlives the window.
    TfrmEnviarQuestionario(IInteracao& ui, const QString& pastaProgramas, QWidget* pai = nullptr);

    // "...": the open dialog; a chosen file becomes the package.
    void Seleciona();
    // "Transmitir": starts the transmitter with the package path as its one
    // argument (nothing without both paths); a failed start is shown.
    void Transmite();

    QLabel* Declaracao() const { return m_declaracao; }
    QCheckBox* Ciente() const { return m_ciente; }
    QLineEdit* Pacote() const { return m_pacote; }
    QPushButton* BotaoSelecionar() const { return m_selecionar; }
    QPushButton* BotaoEnviar() const { return m_enviar; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void limpa();
    void cienteMudou(bool marcado);

    IInteracao& m_ui;
    QString m_pastaProgramas;
    QString m_pastaInicial;
    QString m_caminhoTransmissor;
    QString m_caminhoPacote;

    QLabel* m_declaracao;
    QCheckBox* m_ciente;
    QLineEdit* m_pacote;
    QPushButton* m_selecionar;
    QPushButton* m_enviar;
};

} // namespace vex
