using System;
using System.Buffers.Binary;
using System.IO;
using System.Runtime.InteropServices;
using System.Security.Cryptography;
using System.Text;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The bytes of a saved deck, and the one gate every loader passes. A deck is saved as the
    /// model's saved form of the presentation (see <see cref="Persistence"/>), whose kind byte is the
    /// load format it was saved as; an encrypted deck's form is sealed:
    ///
    ///     "ZKPRES" NUL "sealed 2" LF, the format (1 byte), flags (1 byte: 1 = properties in the clear),
    ///     the work factor (4 bytes, little-endian), the salt (16), the check value (32), the nonce (12),
    ///     the length of the properties (4) and the saved form of the document properties (or none),
    ///     the SHA-256 of all the header before it (32), then the saved form of the deck encrypted
    ///     with AES-GCM, and its tag (16).
    ///
    /// The key and the check value are the two halves of PBKDF2 with SHA-256 over the password's
    /// UTF-16 code units and the salt; the check value tells a wrong password from a right one, and
    /// the whole header is authenticated with the key. The header's digest needs no key: a header
    /// whose bytes changed is refused as damaged before a key is derived from what it says, so a
    /// changed work factor, salt or check value never reads as a wrong password. The form before
    /// it ("sealed 1", the same without the digest) is still read. Bytes that begin with the saved
    /// mark and its NUL are a saved form, refused as damaged where what follows is neither form's
    /// mark; any other bytes are refused with the library's exception of the format asked for,
    /// before anything is read.
    /// </summary>
    internal static partial class DeckFile
    {
        private static readonly byte[] SealedMark = Encoding.ASCII.GetBytes(Presentation.SavedMark + "\0sealed 2\n");

        /// <summary>The mark of the sealed form that held no digest of its header.</summary>
        private static readonly byte[] FirstSealedMark = Encoding.ASCII.GetBytes(Presentation.SavedMark + "\0sealed 1\n");

        internal const int SaltSize = 16;
        private const int KeySize = 32, CheckSize = 32, NonceSize = 12, TagSize = 16, DigestSize = 32;

        /// <summary>The work factor of a new encryption (the current guidance for PBKDF2 with SHA-256).</summary>
        internal const int Iterations = 600_000;

        /// <summary>The work factor a new encryption takes: <see cref="Iterations"/>, unless a test
        /// build's probe lowered it for the tests that seal decks (a sealed file names its own, which
        /// its loads take).</summary>
        internal static int NewIterations = Iterations;

        /// <summary>The most work a load does for a password, whatever a file asks.</summary>
        private const int MostIterations = 10 * Iterations;

        private const byte PropertiesInClear = 1;

        private static readonly int HeaderSize = SealedMark.Length + 2 + 4 + SaltSize + CheckSize + NonceSize + 4;

        /// <summary>The key and the check value of the password over the salt.</summary>
        internal static (byte[] Key, byte[] Check) Derive(string password, byte[] salt, int iterations)
        {
            byte[] both = Rfc2898DeriveBytes.Pbkdf2(MemoryMarshal.AsBytes(password.AsSpan()), salt, iterations,
                                                    HashAlgorithmName.SHA256, KeySize + CheckSize);
            return (both[..KeySize], both[KeySize..]);
        }

        /// <summary>The load format of a deck saved in the format.</summary>
        internal static byte KindOf(Export.SaveFormat format) => (byte)(LoadFormat)Enum.Parse(typeof(LoadFormat), format.ToString());

        /// <summary>The bytes a save writes for the deck's saved form: sealed where the deck is encrypted.</summary>
        internal static byte[] Sealed(byte[] plain, Presentation deck)
        {
            var protection = (ProtectionManager)deck.ProtectionManager;
            if (!protection.IsEncrypted) return plain;
            var (salt, iterations, check, key) = protection.Sealing;
            byte[] properties = protection.EncryptDocumentProperties ? Array.Empty<byte>() : Persistence.Save(deck.DocumentProperties);
            int head = HeaderSize + properties.Length + DigestSize;
            var sealedForm = new byte[head + plain.Length + TagSize];
            Span<byte> at = sealedForm;
            SealedMark.CopyTo(at);
            at = at[SealedMark.Length..];
            at[0] = plain[Persistence.KindOffset];
            at[1] = protection.EncryptDocumentProperties ? (byte)0 : PropertiesInClear;
            BinaryPrimitives.WriteInt32LittleEndian(at[2..], iterations);
            at = at[6..];
            salt.CopyTo(at);
            check.CopyTo(at[SaltSize..]);
            Span<byte> nonce = at.Slice(SaltSize + CheckSize, NonceSize);
            RandomNumberGenerator.Fill(nonce);
            at = at[(SaltSize + CheckSize + NonceSize)..];
            BinaryPrimitives.WriteInt32LittleEndian(at, properties.Length);
            properties.CopyTo(at[4..]);
            SHA256.HashData(sealedForm.AsSpan(0, head - DigestSize), sealedForm.AsSpan(head - DigestSize, DigestSize));
            using var aes = new AesGcm(key, TagSize);
            aes.Encrypt(nonce, plain, sealedForm.AsSpan(head, plain.Length), sealedForm.AsSpan(head + plain.Length), sealedForm.AsSpan(0, head));
            return sealedForm;
        }

        /// <summary>What the bytes are, read without a password: a deck's saved form (plain or sealed),
        /// or not one.</summary>
        internal sealed partial class Examined
        {
            internal bool Saved, Encrypted;
            internal LoadFormat Format = LoadFormat.UNKNOWN;
            internal int Iterations;
            internal byte[] Salt, Check, Nonce, Properties;
            internal int Head;

            /// <summary>Whether the password is the one the deck was sealed with.</summary>
            internal bool Opens(string password, out byte[] key)
            {
                key = null;
                if (!Encrypted || password == null) return false;
                var (derived, check) = Derive(password, Salt, Iterations);
                if (!CryptographicOperations.FixedTimeEquals(check, Check)) return false;
                key = derived;
                return true;
            }
        }

        /// <summary>Reads what the bytes say of themselves; a saved form that is damaged is refused.
        /// Bytes that begin with the saved mark and its NUL are a saved form: sealed, where they go on
        /// with a sealed form's mark, else plain, refused as damaged where their mark names neither.</summary>
        internal static Examined Examine(byte[] data)
        {
            bool digested = data.AsSpan().StartsWith(SealedMark);
            if (!digested && !data.AsSpan().StartsWith(FirstSealedMark))
            {
                if (!Persistence.IsSaved(data)) return new Examined();
                if (data.Length < SealedMark.Length && (SealedMark.AsSpan().StartsWith(data) || FirstSealedMark.AsSpan().StartsWith(data)))
                    throw Persistence.Damaged("it ends too early");
                return new Examined { Saved = true, Format = (LoadFormat)Persistence.Verify(data) };
            }
            int digest = digested ? DigestSize : 0;
            if (data.Length < HeaderSize + digest + TagSize) throw Persistence.Damaged("it ends too early");
            ReadOnlySpan<byte> at = data.AsSpan(SealedMark.Length);
            int properties = BinaryPrimitives.ReadInt32LittleEndian(at[(6 + SaltSize + CheckSize + NonceSize)..]);
            if (properties < 0 || properties > data.Length - HeaderSize - digest - TagSize) throw Persistence.Damaged("it ends too early");
            if (digested)
            {
                Span<byte> sum = stackalloc byte[DigestSize];
                SHA256.HashData(data.AsSpan(0, HeaderSize + properties), sum);
                if (!sum.SequenceEqual(data.AsSpan(HeaderSize + properties, DigestSize))) throw SealBroken();
            }
            var examined = new Examined
            {
                Saved = true,
                Encrypted = true,
                Format = (LoadFormat)at[0],
                Iterations = BinaryPrimitives.ReadInt32LittleEndian(at[2..]),
            };
            if (examined.Iterations < 1 || examined.Iterations > MostIterations) throw Persistence.Damaged("its work factor is out of range");
            at = at[6..];
            examined.Salt = at[..SaltSize].ToArray();
            examined.Check = at.Slice(SaltSize, CheckSize).ToArray();
            examined.Nonce = at.Slice(SaltSize + CheckSize, NonceSize).ToArray();
            if ((data[SealedMark.Length + 1] & PropertiesInClear) != 0 || properties > 0)
                examined.Properties = data.AsSpan(HeaderSize, properties).ToArray();
            examined.Head = HeaderSize + properties + digest;
            return examined;
        }

        /// <summary>The deck's plain saved form in the bytes, opened with the password where it is
        /// sealed (with the key that opened it); bytes of another form, a missing or wrong password
        /// and a damaged seal are refused.</summary>
        internal static byte[] Open(byte[] data, string password, LoadFormat asked, Func<string> whereFrom, out byte[] key)
        {
            key = null;
            Examined examined = Examine(data);
            if (!examined.Saved)
                throw Unsupported(asked, "The bytes are not a saved presentation: " + WhatTheyAre(data, whereFrom) + ".");
            if (!examined.Encrypted) return data;
            if (password == null)
                throw new InvalidPasswordException("The presentation is encrypted: its password must be given in the load options.");
            if (!examined.Opens(password, out key)) throw new InvalidPasswordException("The password does not open the presentation.");
            var plain = new byte[data.Length - examined.Head - TagSize];
            try
            {
                using var aes = new AesGcm(key, TagSize);
                aes.Decrypt(examined.Nonce, data.AsSpan(examined.Head, plain.Length), data.AsSpan(data.Length - TagSize),
                            plain, data.AsSpan(0, examined.Head));
            }
            catch (AuthenticationTagMismatchException)
            {
                throw SealBroken();
            }
            return plain;
        }

        /// <summary>The refusal of a sealed form whose header or encrypted part changed.</summary>
        private static InvalidDataException SealBroken() => Persistence.Damaged("its encrypted part does not match its seal");

        private static string WhatTheyAre(byte[] data, Func<string> whereFrom)
        {
            if (data.Length == 0) return whereFrom?.Invoke() ?? "there are none";
            if (Persistence.CutInMark(data)) return "they end inside its mark";
            if (data.AsSpan().StartsWith(Encoding.ASCII.GetBytes(Presentation.SavedMark + " ")))
                return "they are the model's export in a format that cannot be loaded";
            if (data.AsSpan().StartsWith("PK\x03\x04"u8)) return "they are a zip archive, which the model does not read";
            return "they do not begin with its mark";
        }

        /// <summary>The library's exception for bytes that are no document of the format asked for.</summary>
        private static Exception Unsupported(LoadFormat asked, string message) => asked switch
        {
            LoadFormat.PPT or LoadFormat.PPS or LoadFormat.PPT95 or LoadFormat.POT => new PptUnsupportedFormatException(message),
            LoadFormat.ODP or LoadFormat.OTP or LoadFormat.FODP => new OdpReadException(message),
            _ => new PptxUnsupportedFormatException(message),
        };
    }
}
