using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace Zelkor.Zeduva
{
    /// <summary>A clip whose data a collection of clips keys it by (an image, an audio clip, a video).</summary>
    internal interface IClipData : IHeldItem
    {
        /// <summary>The clip's data itself, for a look that keeps nothing of it.</summary>
        ReadOnlySpan<byte> Data { get; }

        /// <summary>The key of the clip's data (see <see cref="ClipIndex"/>), kept by the clip once
        /// read, out of the saved form; 0 until then, and again once its data changes.</summary>
        ulong Key { get; set; }
    }

    /// <summary>
    /// The clips of a collection by a key of their data, so that the clip holding some data is
    /// found among a few that share its key, not by comparing the data with every clip. The key
    /// reads a few hundred bytes at most (the length, short data whole, else its ends and words
    /// spread between), and a clip keeps its own once read, so a look costs the same for data of
    /// any size; clips whose data differs only where the key does not read share it, and are told
    /// apart by their data. The collection makes its index on its first look, from what it holds
    /// then (so a deck loaded or copied starts with none), and tells it each clip that comes or
    /// goes after that, and each clip whose data changes. The index is a table of keys (a field of
    /// the collection's that no save keeps): under each key the one clip with that key, or a list
    /// of the clips that share it.
    /// </summary>
    internal static class ClipIndex
    {
        /// <summary>The index of what the collection holds now.</summary>
        internal static Dictionary<ulong, object> Of(IList collection)
        {
            var clips = new Dictionary<ulong, object>();
            foreach (object clip in collection) Add(clips, clip);
            return clips;
        }

        /// <summary>How many words the key reads between the ends of data longer than it reads whole.</summary>
        private const int Spread = 16;

        /// <summary>Data up to this long is read whole; of longer data, this much at each end.</summary>
        private const int Whole = 256, End = 64;

        private const ulong Mix = 0x9E3779B97F4A7C15;

        /// <summary>The key of the data: never 0, which a clip keeps for a key not read yet.</summary>
        internal static ulong KeyOf(ReadOnlySpan<byte> data)
        {
            ulong key = (ulong)data.Length * Mix;
            if (data.Length <= Whole) key = Mixed(key, data);
            else
            {
                key = Mixed(Mixed(key, data.Slice(0, End)), data.Slice(data.Length - End));
                int step = (data.Length - 2 * End - 8) / Spread;
                for (int i = 0; i < Spread; i++) key = Mixed(key, data.Slice(End + i * step, 8));
            }
            return key | 1;
        }

        /// <summary>The key of the clip's data, read once.</summary>
        internal static ulong KeyOf(IClipData clip)
        {
            ulong key = clip.Key;
            if (key == 0) clip.Key = key = KeyOf(clip.Data);
            return key;
        }

        private static ulong Mixed(ulong key, ReadOnlySpan<byte> bytes)
        {
            foreach (ulong word in MemoryMarshal.Cast<byte, ulong>(bytes))
                key = System.Numerics.BitOperations.RotateLeft((key ^ word) * Mix, 29);
            for (int i = bytes.Length & ~7; i < bytes.Length; i++)
                key = (key ^ bytes[i]) * Mix;
            return key;
        }

        internal static void Add(Dictionary<ulong, object> clips, object clip)
        {
            if (clip is not IClipData held) return;
            ulong key = KeyOf(held);
            if (!clips.TryGetValue(key, out object entry)) clips.Add(key, clip);
            else if (entry is List<object> shared) shared.Add(clip);
            else clips[key] = new List<object>(2) { entry, clip };
        }

        /// <summary>Takes out the clip, kept under the key it has (or `key`: the one it had before its
        /// data changed).</summary>
        internal static void Remove(Dictionary<ulong, object> clips, object clip, ulong key = 0)
        {
            if (clip is not IClipData held) return;
            if (key == 0) key = KeyOf(held);
            if (!clips.TryGetValue(key, out object entry)) return;
            if (entry is not List<object> shared)
            {
                if (ReferenceEquals(entry, clip)) clips.Remove(key);
                return;
            }
            for (int i = 0; i < shared.Count; i++)
                if (ReferenceEquals(shared[i], clip))
                {
                    shared.RemoveAt(i);
                    break;
                }
            if (shared.Count == 1) clips[key] = shared[0];
        }

        /// <summary>The clip's data changed: it was kept under `was` (0: under none), and is kept
        /// under the key of its data now.</summary>
        internal static void Changed(Dictionary<ulong, object> clips, object clip, ulong was)
        {
            if (was != 0) Remove(clips, clip, was);
            Add(clips, clip);
        }

        /// <summary>The clip of the collection (`owner`, indexed by `clips`) that holds the data
        /// (whose key is `key`, 0 where it is to be read), the first in the collection's order
        /// where several do, or null.</summary>
        internal static object Find(Dictionary<ulong, object> clips, IList owner, ReadOnlySpan<byte> data, ulong key = 0)
        {
            object found = Looked(clips, owner, data, key == 0 ? KeyOf(data) : key);
            // (The test build checks the index against a look at every clip.)
            if (Decks.Faulted is { } faulted && !ReferenceEquals(found, First(owner, data)))
                faulted($"A look for data among the clips of a {owner.GetType().Name} found another than a look at each.");
            return found;
        }

        private static object Looked(Dictionary<ulong, object> clips, IList owner, ReadOnlySpan<byte> data, ulong key)
        {
            if (!clips.TryGetValue(key, out object entry)) return null;
            if (entry is not List<object> shared) return Holds(owner, entry, data) ? entry : null;
            object found = null;
            foreach (object clip in shared)
            {
                if (!Holds(owner, clip, data)) continue;
                if (found != null && !ReferenceEquals(found, clip)) return First(owner, data);
                found = clip;
            }
            return found;
        }

        private static bool Holds(IList owner, object clip, ReadOnlySpan<byte> data) =>
            clip is IClipData held && ReferenceEquals(held.Collection, owner) && held.Data.SequenceEqual(data);

        /// <summary>Of clips that hold the same data (one given another's data by a replace), the first.</summary>
        private static object First(IList owner, ReadOnlySpan<byte> data)
        {
            foreach (object clip in owner)
                if (Holds(owner, clip, data)) return clip;
            return null;
        }
    }
}
