using System;
using System.Runtime.InteropServices;
using System.Security.Cryptography;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The protection settings of a presentation. Encrypting derives a key and a check value from
    /// the password and a random salt of its own (see <see cref="DeckFile"/>); a save then seals the
    /// deck with the key, which lives only in memory, and the saved form keeps the salt and the check
    /// value, so that a password can be checked but never read back: the encryption password reads
    /// null. Write protection keeps its password only as a salted hash (PBKDF2 with SHA-256). A null
    /// password is refused; encrypting with an empty one removes the encryption, as an empty password
    /// protects nothing. The saved state lives in plain fields (the salts, the check value and the
    /// hash, null while a protection is off, and two flags), so that a copy of the model's fields
    /// keeps it.
    /// </summary>
    public partial class ProtectionManager : IProtectionManager, IHolderOf
    {
        /// <summary>The presentation it protects, or null.</summary>
        internal IPresentation Deck;

        object IHolderOf.Holder => Deck;

        private const int SaltSize = 16;
        private const int HashSize = 32;
        private const int Iterations = 100_000;

        private byte[] encryptionSalt;
        private byte[] encryptionCheck;
        private int encryptionIterations;
        /// <summary>The key that a save seals the deck with: made from the password, never saved.</summary>
        [NonSerialized] private byte[] encryptionKey;
        private byte[] writeProtectionSalt;
        private byte[] writeProtectionHash;

        public void Encrypt(string encryptionPassword)
        {
            if (encryptionPassword == null) throw new ArgumentNullException(nameof(encryptionPassword));
            if (encryptionPassword.Length == 0)
            {
                RemoveEncryption();
                return;
            }
            encryptionSalt = RandomNumberGenerator.GetBytes(DeckFile.SaltSize);
            encryptionIterations = DeckFile.NewIterations;
            (encryptionKey, encryptionCheck) = DeckFile.Derive(encryptionPassword, encryptionSalt, encryptionIterations);
        }

        public void RemoveEncryption() => (encryptionSalt, encryptionCheck, encryptionIterations, encryptionKey) = (null, null, 0, null);

        /// <summary>What a sealed save needs: the salt, work factor and check value that it writes in
        /// the clear, and the key it seals with.</summary>
        internal (byte[] Salt, int Iterations, byte[] Check, byte[] Key) Sealing =>
            encryptionKey != null ? (encryptionSalt, encryptionIterations, encryptionCheck, encryptionKey)
                : throw new InvalidOperationException("The presentation is encrypted, but its key is not known.");

        /// <summary>Takes the key that opened the loaded deck, to seal it again on the next save.</summary>
        internal void Opened(byte[] key) => encryptionKey = key;

        public void SetWriteProtection(string password) =>
            (writeProtectionSalt, writeProtectionHash) = Salted(password ?? throw new ArgumentNullException(nameof(password)));

        public void RemoveWriteProtection() => (writeProtectionSalt, writeProtectionHash) = (null, null);

        /// <summary>Whether the password is the write protection's; false while there is none.</summary>
        public bool CheckWriteProtection(string password) =>
            password != null && writeProtectionHash != null &&
            CryptographicOperations.FixedTimeEquals(Hash(password, writeProtectionSalt), writeProtectionHash);

        public bool EncryptDocumentProperties { get; set; }

        public bool IsEncrypted => encryptionSalt != null;

        /// <summary>Whether a load read only the document properties of the encrypted deck, which it
        /// was given no password for (see <see cref="Presentation.Load(byte[], ILoadOptions, Func{string})"/>).</summary>
        public bool IsOnlyDocumentPropertiesLoaded => onlyProperties;

        [NonSerialized] private bool onlyProperties;

        /// <summary>What a load that read only the document properties knows of the deck's encryption:
        /// its salt, work factor and check value, without the key.</summary>
        internal void PropertiesOnly(byte[] salt, int iterations, byte[] check) =>
            (encryptionSalt, encryptionIterations, encryptionCheck, onlyProperties) = (salt, iterations, check, true);

        public bool IsWriteProtected => writeProtectionHash != null;

        public string EncryptionPassword => null;

        public bool ReadOnlyRecommended { get; set; }

        private static (byte[] Salt, byte[] Hash) Salted(string password)
        {
            byte[] salt = RandomNumberGenerator.GetBytes(SaltSize);
            return (salt, Hash(password, salt));
        }

        // Over the password's UTF-16 code units as they are, so that passwords differing in a lone
        // surrogate (which a text encoding would replace) never hash alike.
        private static byte[] Hash(string password, byte[] salt) =>
            Rfc2898DeriveBytes.Pbkdf2(MemoryMarshal.AsBytes(password.AsSpan()), salt, Iterations,
                HashAlgorithmName.SHA256, HashSize);
    }
}
