// Keeps the composition layer non-empty until its root lands.
