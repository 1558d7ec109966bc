using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>The signatures by which media data tells its kind.</summary>
    internal static class Signature
    {
        /// <summary>Whether the data holds the ASCII text at the offset.</summary>
        internal static bool Has(byte[] data, string magic, int at = 0) =>
            data.Length >= at + magic.Length && System.Text.Encoding.ASCII.GetString(data, at, magic.Length) == magic;

        /// <summary>Whether the data begins with the bytes.</summary>
        internal static bool Has(byte[] data, params byte[] magic) => ((ReadOnlySpan<byte>)data).StartsWith(magic);
    }

    /// <summary>The media clips of a presentation (its audio clips, its videos) in the order they were
    /// added, each of which knows the collection holding it, as the collection knows its presentation.
    /// A clip added again, or data equal to a clip's, is kept once; a clip of no collection is taken as
    /// it is, one of another collection as a clip of its own with the same data; a stream is read
    /// whole, as the model keeps no stream.</summary>
    public abstract partial class MediaClips<TClip, TOwner> : HoldingCollection<TClip, TOwner>, IHolderOf
        where TClip : class where TOwner : MediaClips<TClip, TOwner>
    {
        private protected override bool ItemsReached => false;

        /// <summary>The presentation whose clips these are, or null.</summary>
        internal IPresentation Presentation { get; set; }

        object IHolderOf.Holder => Presentation;

        /// <summary>The clips by their data, made on the first look for data (see ClipIndex).</summary>
        [NonSerialized] private Dictionary<ulong, object> index;

        private protected override void Entered(TClip item)
        {
            if (index != null) ClipIndex.Add(index, item);
            Reach.Begun(Presentation);
        }

        private protected override void Went(TClip item)
        {
            if (index != null) ClipIndex.Remove(index, item);
        }

        /// <summary>The clip that holds the data, or null.</summary>
        private TClip Find(ReadOnlySpan<byte> data, ulong key = 0) => (TClip)ClipIndex.Find(index ??= ClipIndex.Of(this), this, data, key);

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        /// <summary>A clip of the data's own, made for data that no clip holds yet.</summary>
        protected abstract TClip Make(byte[] data);

        /// <summary>The data the clip holds, for a look that keeps nothing of it.</summary>
        protected abstract ReadOnlySpan<byte> DataOf(TClip clip);

        protected TClip Keep(TClip clip, string parameter)
        {
            if (clip == null) throw new ArgumentNullException(parameter);
            if (clip is IHeld<TOwner> held && ReferenceEquals(held.Owner, this)) return clip;
            ReadOnlySpan<byte> data = DataOf(clip);
            if (Find(data, clip is IClipData own ? ClipIndex.KeyOf(own) : 0) is { } kept) return kept;
            // (Data of another's is copied only where it is kept.)
            var added = clip is IHeldItem { Collection: not null } ? Make(data.ToArray()) : clip;
            Add(added);
            return added;
        }

        protected TClip Keep(Stream stream)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            return Keep(StreamData.Rest(stream), nameof(stream));
        }

        protected TClip Keep(byte[] data, string parameter)
        {
            if (data == null) throw new ArgumentNullException(parameter);
            return Copied(data);
        }

        /// <summary>The clip that holds the data, else a new one made on a copy of it: data that is
        /// lent, or another's, is copied only where it is kept.</summary>
        internal TClip Copied(ReadOnlySpan<byte> data)
        {
            if (Find(data) is { } clip) return clip;
            var added = Make(data.ToArray());
            Add(added);
            return added;
        }
    }
}
