// Keeps the user-interface library non-empty while its folders are filled.
