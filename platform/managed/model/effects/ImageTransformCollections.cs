using System;
using System.Collections;
using System.Collections.Generic;
using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    /// <summary>
    /// The image transforms of a picture, in the order they apply. Each add method makes its
    /// transform from its arguments and appends it; a transform in the list lies where the
    /// picture lies, and lies nowhere once it is taken out.
    /// </summary>
    public partial class ImageTransformOperationCollection : PVIObject, ISlideComponent, IPresentationComponent,
        IImageTransformOperationCollection, IList<IImageTransformOperation>, ICollection, IRestored, ICopied
    {
        private readonly List<IImageTransformOperation> items = new List<IImageTransformOperation>();

        /// <summary>A loaded or copied list is a place of each transform it holds.</summary>
        void IRestored.Restored() => Holds();

        void ICopied.Copied() => Holds();

        private void Holds()
        {
            foreach (var transform in items) (transform as ImageTransformOperation)?.Restore(this);
        }

        internal ImageTransformOperationCollection(ISlideComponent owner) => Owner = owner;

        public IEnumerable AsIEnumerable => this;

        public IAlphaBiLevel AddAlphaBiLevelEffect(float threshold) => Added(ImageTransformMaking.AlphaBiLevel(threshold));
        public IAlphaCeiling AddAlphaCeilingEffect() => Added(ImageTransformMaking.AlphaCeiling());
        public IAlphaFloor AddAlphaFloorEffect() => Added(ImageTransformMaking.AlphaFloor());
        public IAlphaInverse AddAlphaInverseEffect() => Added(ImageTransformMaking.AlphaInverse());
        public IAlphaModulate AddAlphaModulateEffect() => Added(ImageTransformMaking.AlphaModulate());
        public IAlphaModulateFixed AddAlphaModulateFixedEffect(float amount) => Added(ImageTransformMaking.AlphaModulateFixed(amount));
        public IAlphaReplace AddAlphaReplaceEffect(float alpha) => Added(ImageTransformMaking.AlphaReplace(alpha));
        public IBiLevel AddBiLevelEffect(float threshold) => Added(ImageTransformMaking.BiLevel(threshold));
        public IBlur AddBlurEffect(double radius, bool grow) => Added(ImageTransformMaking.Blur(radius, grow));
        public IColorChange AddColorChangeEffect() => Added(ImageTransformMaking.ColorChange());
        public IColorReplace AddColorReplaceEffect() => Added(ImageTransformMaking.ColorReplace());
        public IDuotone AddDuotoneEffect() => Added(ImageTransformMaking.Duotone());
        public IFillOverlay AddFillOverlayEffect() => Added(ImageTransformMaking.FillOverlay());
        public IGrayScale AddGrayScaleEffect() => Added(ImageTransformMaking.GrayScale());
        public IHSL AddHSLEffect(float hue, float saturation, float luminance) =>
            Added(ImageTransformMaking.HSL(hue, saturation, luminance));
        public ILuminance AddLuminanceEffect(float brightness, float contrast) =>
            Added(ImageTransformMaking.Luminance(brightness, contrast));
        public ITint AddTintEffect(float hue, float amount) => Added(ImageTransformMaking.Tint(hue, amount));

        private T Added<T>(T transform) where T : IImageTransformOperation
        {
            Add(transform);
            return transform;
        }

        /// <summary>The views in effect of the transforms, in their order.</summary>
        internal ImageTransformOCollectionEffectiveData InEffect()
        {
            var views = new ImageTransformOCollectionEffectiveData();
            foreach (var transform in items)
                if (transform?.GetType().GetMethod("GetEffective", Type.EmptyTypes)?.Invoke(transform, null) is IEffectEffectiveData view)
                    views.Add(view);
            return views;
        }

        /// <summary>A transform taken in lies where the list lies, as long as the list holds it; what
        /// its deck reaches through the list is counted as the change ends (see <see cref="Reach.Touched"/>).</summary>
        private void Place(IImageTransformOperation transform)
        {
            if (transform is ImageTransformOperation operation)
                operation.Hold(this);
            Reach.Touched(this);
        }

        /// <summary>A transform taken out no longer lies here; it still lies wherever else it is held.
        /// One that nothing in the deck holds any more no longer uses the clips its fill names (a
        /// fill overlay's picture).</summary>
        private void Release(IImageTransformOperation transform)
        {
            if (transform is not ImageTransformOperation operation) return;
            operation.Free(this);
            Reach.Touched(this);
        }

        public IImageTransformOperation this[int index]
        {
            get => items[index];
            set
            {
                var old = items[index];
                items[index] = value;
                Place(value);
                Release(old);
            }
        }

        public int Count => items.Count;

        public bool IsReadOnly => false;

        public void Add(IImageTransformOperation item)
        {
            items.Add(item);
            Place(item);
        }

        public void Insert(int index, IImageTransformOperation item)
        {
            items.Insert(index, item);
            Place(item);
        }

        public bool Remove(IImageTransformOperation item)
        {
            int index = items.IndexOf(item);
            if (index < 0) return false;
            RemoveAt(index);
            return true;
        }

        public void RemoveAt(int index)
        {
            var removed = items[index];
            items.RemoveAt(index);
            Release(removed);
        }

        public void Clear()
        {
            var removed = items.ToArray();
            items.Clear();
            MediaUses.Gather();
            try
            {
                foreach (var transform in removed) Release(transform);
            }
            finally
            {
                MediaUses.EndGathering();
            }
        }

        public bool Contains(IImageTransformOperation item) => items.Contains(item);

        public int IndexOf(IImageTransformOperation item) => items.IndexOf(item);

        public void CopyTo(IImageTransformOperation[] array, int arrayIndex) => items.CopyTo(array, arrayIndex);

        bool ICollection.IsSynchronized => false;

        object ICollection.SyncRoot => this;

        void ICollection.CopyTo(Array array, int index) => ((ICollection)items).CopyTo(array, index);

        public IEnumerator<IImageTransformOperation> GetEnumerator() => items.GetEnumerator();

        IEnumerator IEnumerable.GetEnumerator() => items.GetEnumerator();
    }

    /// <summary>
    /// Makes each kind of image transform from the arguments its add and create methods take: the
    /// picture's list and the transform factory both make theirs here.
    /// </summary>
    internal static class ImageTransformMaking
    {
        internal static AlphaBiLevel AlphaBiLevel(float threshold) => new AlphaBiLevel { Threshold = threshold };
        internal static AlphaCeiling AlphaCeiling() => new AlphaCeiling();
        internal static AlphaFloor AlphaFloor() => new AlphaFloor();
        internal static AlphaInverse AlphaInverse() => new AlphaInverse();
        internal static AlphaModulate AlphaModulate() => new AlphaModulate();
        internal static AlphaModulateFixed AlphaModulateFixed(float amount) => new AlphaModulateFixed { Amount = amount };
        internal static AlphaReplace AlphaReplace(float alpha) => new AlphaReplace { Alpha = alpha };
        internal static BiLevel BiLevel(float threshold) => new BiLevel { Threshold = threshold };
        internal static Blur Blur(double radius, bool grow) => new Blur { Radius = radius, Grow = grow };
        internal static ColorChange ColorChange() => new ColorChange();
        internal static ColorReplace ColorReplace() => new ColorReplace();
        internal static Duotone Duotone() => new Duotone();
        internal static FillOverlay FillOverlay() => new FillOverlay();
        internal static GrayScale GrayScale() => new GrayScale();
        internal static HSL HSL(float hue, float saturation, float luminance) =>
            new HSL { Hue = hue, Saturation = saturation, Luminance = luminance };
        internal static Luminance Luminance(float brightness, float contrast) =>
            new Luminance { Brightness = brightness, Contrast = contrast };
        internal static Tint Tint(float hue, float amount) => new Tint { Hue = hue, Amount = amount };
    }
}
