#pragma once

// The pair of flags that a window's pressed-look images share: a press is shown only after a
// release and a release only after a press, so every press pairs with one release and a double
// click moves an image once. Both start False; after the first press they never are both False.
struct PressedLook
{
    bool Premuto = false;
    bool Rilasciato = false;

    // True when the press is to be shown (and now is).
    bool Press()
    {
        if (Premuto)
            return false;
        Premuto = true;
        Rilasciato = false;
        return true;
    }
    // True when the release is to be shown (and now is).
    bool Release()
    {
        if (Rilasciato)
            return false;
        Premuto = false;
        Rilasciato = true;
        return true;
    }
};
