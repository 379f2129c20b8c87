#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the ui thread (the self-pipe
// pattern), so a program ended by its session closes its windows normally.

#include <QObject>

class QSocketNotifier;

namespace app {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one instance may exist at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // True once a termination signal has arrived, before its wake-up is read.
    bool arrived() const;

Q_SIGNALS:
    // A termination signal arrived.
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace app
