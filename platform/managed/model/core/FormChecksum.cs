using System;
using System.Buffers.Binary;
using System.Numerics;
using System.Security.Cryptography;
using System.Threading;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The SHA-256 digest that closes a saved form. The platform's cryptography library computes it
    /// several times faster than the code here, but loading and setting up that library costs a
    /// fresh process milliseconds: about what hashing 1 MB here costs beyond what the library would.
    /// So a process hashes here until it has hashed that much (a form that would take it past that
    /// goes to the library at once), then hands over to the library for good: a process of small
    /// decks never loads it, and one that hashes a lot pays at most about twice what the better
    /// choice made in advance would. The digest is the same either way.
    /// </summary>
    internal static class FormChecksum
    {
        internal const int Length = 32;

        /// <summary>How many bytes a process hashes here before it hands over to the library.</summary>
        private const long Budget = 1 << 20;

        private static long hashed;

        internal static void Compute(ReadOnlySpan<byte> data, Span<byte> into)
        {
            if (Volatile.Read(ref hashed) + data.Length > Budget)
            {
                Volatile.Write(ref hashed, Budget);
                SHA256.HashData(data, into);
                return;
            }
            Interlocked.Add(ref hashed, data.Length);
            Sha256(data, into);
        }

        private static readonly uint[] K =
        {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
        };

        /// <summary>SHA-256 as the standard gives it: the data and its padding in 64-byte blocks.</summary>
        internal static void Sha256(ReadOnlySpan<byte> data, Span<byte> into)
        {
            Span<uint> state = stackalloc uint[]
            {
                0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
            };
            Span<uint> w = stackalloc uint[64];
            int whole = data.Length & ~63;
            for (int at = 0; at < whole; at += 64) Block(state, w, data.Slice(at, 64));
            // The last bytes, a one bit, zeros, and the length in bits: one block or two.
            Span<byte> tail = stackalloc byte[128];
            tail.Clear();
            int rest = data.Length - whole;
            data[whole..].CopyTo(tail);
            tail[rest] = 0x80;
            int end = rest < 56 ? 64 : 128;
            BinaryPrimitives.WriteUInt64BigEndian(tail[(end - 8)..], (ulong)data.Length * 8);
            for (int at = 0; at < end; at += 64) Block(state, w, tail.Slice(at, 64));
            for (int i = 0; i < 8; i++) BinaryPrimitives.WriteUInt32BigEndian(into[(4 * i)..], state[i]);
        }

        private static void Block(Span<uint> state, Span<uint> w, ReadOnlySpan<byte> block)
        {
            for (int i = 0; i < 16; i++) w[i] = BinaryPrimitives.ReadUInt32BigEndian(block[(4 * i)..]);
            for (int i = 16; i < 64; i++)
            {
                uint s0 = BitOperations.RotateRight(w[i - 15], 7) ^ BitOperations.RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
                uint s1 = BitOperations.RotateRight(w[i - 2], 17) ^ BitOperations.RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
                w[i] = w[i - 16] + s0 + w[i - 7] + s1;
            }
            uint a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6], h = state[7];
            for (int i = 0; i < 64; i++)
            {
                uint t1 = h + (BitOperations.RotateRight(e, 6) ^ BitOperations.RotateRight(e, 11) ^ BitOperations.RotateRight(e, 25)) +
                          ((e & f) ^ (~e & g)) + K[i] + w[i];
                uint t2 = (BitOperations.RotateRight(a, 2) ^ BitOperations.RotateRight(a, 13) ^ BitOperations.RotateRight(a, 22)) +
                          ((a & b) ^ (a & c) ^ (b & c));
                (h, g, f, e, d, c, b, a) = (g, f, e, d + t1, c, b, a, t1 + t2);
            }
            state[0] += a;
            state[1] += b;
            state[2] += c;
            state[3] += d;
            state[4] += e;
            state[5] += f;
            state[6] += g;
            state[7] += h;
        }
    }
}
