// The phases of a start-up and its first paint, for startup_base and startup_plain.
#pragma once

// Time since main() a phase, on stderr; under callgrind a dump a phase.
struct Phases {
    explicit Phases(QElapsedTimer& c) : clock(c) {}
    QElapsedTimer& clock;
    void mark(const char* name)
    {
        const QByteArray tag = QByteArray("phase|") + name;
        CALLGRIND_DUMP_STATS_AT(tag.constData());
        std::fprintf(stderr, "%8.2f ms  %s\n", clock.nsecsElapsed() / 1e6, name);
    }
};

inline long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The end of the first paint of the watched widget: the figures, then quit.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(Phases& p) : phases(p) {}
    void watch(QObject* o) { target = o; }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || !target || o != target || done)
            return false;
        done = true;
        // The paint itself runs after this filter: quit once it is through.
        QMetaObject::invokeMethod(
            qApp,
            [this]() {
                phases.mark("first paint");
                std::printf("PAINTED %ld\n", rssKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    Phases& phases;
    QObject* target = nullptr;
    bool done = false;
};
