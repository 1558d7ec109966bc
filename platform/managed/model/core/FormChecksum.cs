using System;
using System.Buffers.Binary;
using System.Numerics;
using System.Runtime.CompilerServices;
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

        /// <summary>The round constants.</summary>
        private static ReadOnlySpan<uint> K =>
        [
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
        ];

        /// <summary>SHA-256 as the standard gives it: the data and its padding in 64-byte blocks.</summary>
        internal static unsafe void Sha256(ReadOnlySpan<byte> data, Span<byte> into)
        {
            uint* state = stackalloc uint[] { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
            uint* w = stackalloc uint[64];
            int whole = data.Length & ~63;
            fixed (byte* bytes = data)
                for (int at = 0; at < whole; at += 64) Block(state, w, bytes + at);
            // The last bytes, a one bit, zeros, and the length in bits: one block or two.
            byte* tail = stackalloc byte[128];
            var last = new Span<byte>(tail, 128);
            last.Clear();
            int rest = data.Length - whole;
            data[whole..].CopyTo(last);
            tail[rest] = 0x80;
            int end = rest < 56 ? 64 : 128;
            BinaryPrimitives.WriteUInt64BigEndian(last[(end - 8)..], (ulong)data.Length * 8);
            for (int at = 0; at < end; at += 64) Block(state, w, tail + at);
            for (int i = 0; i < 8; i++) BinaryPrimitives.WriteUInt32BigEndian(into[(4 * i)..], state[i]);
        }

        /// <summary>One block into the state: the message schedule, then the rounds eight at a
        /// time, each naming the working variables where the one before left them.</summary>
        private static unsafe void Block(uint* state, uint* w, byte* block)
        {
            for (int i = 0; i < 16; i++) w[i] = BinaryPrimitives.ReadUInt32BigEndian(new ReadOnlySpan<byte>(block + 4 * i, 4));
            for (int i = 16; i < 64; i++)
            {
                uint x = w[i - 15], y = w[i - 2];
                w[i] = w[i - 16] + w[i - 7] + (BitOperations.RotateRight(x, 7) ^ BitOperations.RotateRight(x, 18) ^ (x >> 3)) +
                       (BitOperations.RotateRight(y, 17) ^ BitOperations.RotateRight(y, 19) ^ (y >> 10));
            }
            uint a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6], h = state[7];
            fixed (uint* k = K)
                for (int i = 0; i < 64; i += 8)
                {
                    Round(a, b, c, ref d, e, f, g, ref h, k[i] + w[i]);
                    Round(h, a, b, ref c, d, e, f, ref g, k[i + 1] + w[i + 1]);
                    Round(g, h, a, ref b, c, d, e, ref f, k[i + 2] + w[i + 2]);
                    Round(f, g, h, ref a, b, c, d, ref e, k[i + 3] + w[i + 3]);
                    Round(e, f, g, ref h, a, b, c, ref d, k[i + 4] + w[i + 4]);
                    Round(d, e, f, ref g, h, a, b, ref c, k[i + 5] + w[i + 5]);
                    Round(c, d, e, ref f, g, h, a, ref b, k[i + 6] + w[i + 6]);
                    Round(b, c, d, ref e, f, g, h, ref a, k[i + 7] + w[i + 7]);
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

        /// <summary>One round: d and h take what the standard's shift of the variables gives them.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        private static void Round(uint a, uint b, uint c, ref uint d, uint e, uint f, uint g, ref uint h, uint kw)
        {
            uint t1 = h + (BitOperations.RotateRight(e, 6) ^ BitOperations.RotateRight(e, 11) ^ BitOperations.RotateRight(e, 25)) +
                      (g ^ (e & (f ^ g))) + kw;
            uint t2 = (BitOperations.RotateRight(a, 2) ^ BitOperations.RotateRight(a, 13) ^ BitOperations.RotateRight(a, 22)) +
                      ((a & b) | (c & (a | b)));
            d += t1;
            h = t1 + t2;
        }
    }
}
