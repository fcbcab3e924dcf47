#include "forms/networkwait.h"

#include "platform/command.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <exception>
#include <memory>

void NetworkWait::run(QWidget* parent, const std::function<void()>& call, const std::function<void()>& cancel,
                      const QString& text)
{
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QProgressDialog box(text, "Cancelar", 0, 0, parent);
    box.setObjectName("NetworkWait");
    box.setWindowTitle(text);
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(0);
    box.setAutoReset(false);
    box.setAutoClose(false);
    QObject::connect(&box, &QProgressDialog::canceled, &box, [&] {
        box.setLabelText("Cancelando...");
        cancel();
    });
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    box.show();
    if (shown) shown(&box);
    loop.exec();  // the worker's end reaches the loop as a queued signal, even when it came first
    worker->wait();
    box.hide();
    // A call the user cancelled fails as the cancel made it: the command stops without a word.
    if (failure && box.wasCanceled()) throw Command::Cancelled();
    if (failure) std::rethrow_exception(failure);
}
