#ifndef BRELUMO_COMPASSO_H
#define BRELUMO_COMPASSO_H

// The pictures' schedule at the display's rate: picture n is due at the
// start plus n periods. A drawer woken near a due time asks which picture it
// is and the instant that picture stands for, so the pictures are placed
// evenly however late or early the wake-up came; a wake-up that finds its
// picture already drawn draws nothing, and one that comes a whole period late
// or more counts the pictures it missed.
class Compasso {
public:
    explicit Compasso(double hz);

    // The picture due at this moment (microseconds on a steady clock) and the
    // instant it stands for; false when that picture was drawn already. The
    // first call starts the schedule.
    bool proximo(long long agoraUs, long long& instanteUs);
    // The next wake-up starts a schedule anew (after the drawer stood still).
    void recomecar();

    long long periodoUs() const { return periodoUs_; }
    unsigned long pulados() const { return pulados_; }

    // The rate when the display says none.
    static constexpr double HZ_PADRAO = 60.0;

private:
    long long periodoUs_;
    bool comecado_;
    long long inicioUs_;
    long long ultimo_;
    unsigned long pulados_;
};

#endif
