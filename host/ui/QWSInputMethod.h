#pragma once
// The window server's input method interface, as far as the phone's input method engine uses it.
// Pre-edit and commit strings are posted as QInputMethodEvents, in the order they are sent, to the
// widget that has the keyboard focus when they are sent; they arrive on the next pass of the event
// loop, as they do when the server forwards them to the client.
#include <QObject>
#include <QString>

class QWidget;

class QWSInputMethod : public QObject
{
    Q_OBJECT
public:
    QWSInputMethod();
    ~QWSInputMethod() override;

    // The pre-edit text, shown highlighted at the cursor; cursorPosition counts within it.
    void sendPreeditString(const QString& preeditString, int cursorPosition, int selectionLength = 0);
    // Commits text: it replaces the pre-edit and, when replacementLength > 0, that many characters
    // from replaceFromPosition (relative to the cursor). An empty text only removes the pre-edit.
    void sendCommitString(const QString& commitString, int replaceFromPosition = 0, int replacementLength = 0);

    // Called by QWSServer::resetInputMethod(); the default does nothing.
    virtual void reset();

    // Where the next event would go (the focus widget), or null.
    static QWidget* targetWidget();
    // Characters committed to the widget that it has not received yet (still queued).
    static int undeliveredCommitLength(const QObject* widget);
};

class QWSServer
{
public:
    static void setCurrentInputMethod(QWSInputMethod* im);
    static QWSInputMethod* currentInputMethod();
    // Asks the current input method to drop its state (reset()).
    static void resetInputMethod();
};
